#include "screenkit/notice_box.h"

#include <gtest/gtest.h>

#include "support/menu_screen.h"

TEST(NoticeBox, ReasonGoesBelowTheHeadlineOnlyWhenTheLineWouldNotFit) {
  MenuScreen screen;
  using Lines = std::vector<std::string>;
  EXPECT_EQ(FailureLines("Sorry, Can't Load Object.", "FileName does not exist."),
            Lines({"Sorry, Can't Load Object. (FileName does not exist.)",
                   "Press any key to continue."}));
  // The headline, " (", 32 characters and ")": 60 characters of 8 pixels from x = 10 end at
  // x = 489, keeping the left margin of 10 pixels before the frame at 500.
  const std::string fits(32, 'a');
  EXPECT_EQ(FailureLines("Sorry, Can't Save Object.", fits).size(), 2u);
  const std::string longer(33, 'a');
  EXPECT_EQ(FailureLines("Sorry, Can't Save Object.", longer),
            Lines({"Sorry, Can't Save Object.", "(" + longer + ")", "Press any key to continue."}));
}
