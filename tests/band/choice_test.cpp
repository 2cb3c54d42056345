#include "band/choice.h"

#include <gtest/gtest.h>

namespace velu::band {
namespace {

// The choice as the log keeps it reads back as it was; what is missing, unknown or out of its
// range keeps the default, and the fist's values are kept while it is off.
TEST(ChoiceSetting, ReadsBackAndKeepsDefaultsForWhatItCannotRead) {
  BandChoice c;
  c.Set.Noise = true;
  c.Set.SnrDb = -6;
  c.Set.Qsb = true;
  c.Set.QsbRateHz = 0.35;
  c.Set.Qrm = true;
  c.Set.QrmSet.OffsetHz = -250;
  c.Set.QrmSet.Speed = 90;
  c.Set.QrnPerMinute = 25;
  c.Set.FistSet = Fist{20, true};
  c.FistOn = false;
  const BandChoice back = ChoiceOfSetting(ChoiceSetting(c));
  EXPECT_EQ(ChoiceSetting(back), ChoiceSetting(c));
  EXPECT_TRUE(back.Set.Noise && back.Set.Qsb && back.Set.Qrm && !back.Set.Qrn);
  EXPECT_EQ(back.Set.SnrDb, -6);
  EXPECT_EQ(back.Set.QsbRateHz, 0.35);
  EXPECT_EQ(back.Set.QrmSet.OffsetHz, -250);
  EXPECT_EQ(back.Set.QrmSet.Speed, 90);
  EXPECT_EQ(back.Set.FistSet.JitterPct, 20);
  EXPECT_FALSE(back.Applied().FistSet.On());
  EXPECT_FALSE(BandChoice().Applied().AnyOn());

  const BandChoice bad =
      ChoiceOfSetting("snr=99;qsb-rate=0,5;qrm-offset=20;qrm-speed=10;fist-pct=x;what=1;noise");
  const BandChoice none;
  EXPECT_EQ(ChoiceSetting(bad), ChoiceSetting(none));
  EXPECT_EQ(ChoiceOfSetting("noise=1;snr=-10").Set.SnrDb, -10);
}

}  // namespace
}  // namespace velu::band
