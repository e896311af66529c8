// Reading OFF text, a line at a time: before the header, comments and an appearance block in
// braces are skipped; the header word is OFF with any of its prefixes ST, C, N, 4 and n (in that
// order; n takes the dimension as the next word), or missing; then the counts of points, faces
// and (unused) edges; one point a line (x y z; the normal, colour and texture columns after them
// are dropped), then one face a line (its number of corners n and n point numbers counted from 0,
// anything after ignored). '#' starts a comment. A file of four dimensions is seen in three
// (fourth_axis.h; limits.DropFourthAxis says how); one of fewer or more, a binary OFF and the
// other kinds of object of the same family are refused by name.
#pragma once

#include <string>

#include "engine/mesh/indexed_mesh.h"
#include "engine/reading/byte_stream.h"
#include "engine/reading/model_start.h"

// Fills mesh with the points and faces in file order; false with a reason naming the line on
// error, or, when the counts declare more faces than limits.MostFaces, at once.
bool ReadOffMesh(StreamBuffer& in, const ReadLimits& limits, IndexedMesh& mesh,
                 std::string& reason);

// Whether a word is an OFF header word (OFF, COFF, STCNOFF, 4OFF, nOFF, ...); dimensions is set
// to what it declares without the n prefix's value (3, or 4 with the 4 prefix), and takesDimension
// when the n prefix asks for one.
bool IsOffHeaderWord(std::string_view word, int& dimensions, bool& takesDimension);

// Whether a word names another kind of object of the OFF family (MESH, UMESH, QUAD, VECT, ...).
bool IsOffFamilyWord(std::string_view word);

// Whether the start begins, past any preamble, with an OFF header word or the word of another
// kind of the family, whatever bytes follow; or is text that begins with the counts of an OFF
// without its header.
bool LooksLikeOff(const ModelStart& start);
