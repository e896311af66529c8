// The text console: lines the system writes while no graphics is shown go to the terminal.
#pragma once

#include <string>

void ConsoleWriteLine(const std::string& line);       // standard output
void ConsoleWriteErrorLine(const std::string& line);  // standard error
void ClearTextScreen();  // nothing to clear on a terminal: the lines stay readable
