/*
 * Checks that queued texts come out in order, one at a time: NextToSay yields nothing while its
 * flag is true or until Said has ended the text before.
 */
#include "sound/speechline.h"

#include <gtest/gtest.h>

namespace velu::sound {
namespace {

TEST(SpeechLine, ATextWaitsForTheSoundAndForTheTextBeforeIt) {
  SpeechLine line;
  QueueText(line, "eins");
  QueueText(line, "zwei");
  EXPECT_EQ(NextToSay(line, true), std::nullopt);
  EXPECT_EQ(NextToSay(line, false), "eins");
  EXPECT_TRUE(line.Speaking);
  EXPECT_EQ(NextToSay(line, false), std::nullopt);
  Said(line);
  EXPECT_EQ(NextToSay(line, false), "zwei");
  Said(line);
  EXPECT_EQ(NextToSay(line, false), std::nullopt);
  EXPECT_FALSE(line.Speaking);
}

TEST(SpeechLine, TextsBeyondItsRoomDropTheOldest) {
  SpeechLine line;
  // The loop queues one text too many, which drops "0"; had the empty text taken a place, "1"
  // would be gone as well.
  for (std::size_t i = 0; i <= kSpeechWaitingMax; ++i) QueueText(line, std::to_string(i));
  QueueText(line, "");  // nothing to read
  EXPECT_EQ(line.Waiting.size(), kSpeechWaitingMax);
  EXPECT_EQ(NextToSay(line, false), "1");
}

}  // namespace
}  // namespace velu::sound
