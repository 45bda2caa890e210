// The showcase program the development host offers: every byte a PROGRAM control shows, found through the
// layout tables, holds a value valid for its field and other than the default program's.
#include "ProgramFields.h"
#include "ShowcaseProgram.h"
#include "data/Defaults.h"

#include <gtest/gtest.h>

TEST (ShowcaseProgram, EveryShownFieldHoldsAValidValueOtherThanTheDefault)
{
    const auto showcase = kestova::showcaseProgram();
    // FX2 keeps the preset "Custom", so that its panel shows every row; a field with one value (the preset
    // of a panel without presets) can only hold it.
    const int fx2Preset = kestova::ProgramData::fxBlock + kestova::FxData::size + kestova::FxData::preset;

    for (const auto& field : programFields (showcase))
    {
        const int value = showcase.get (field.byte);
        if (field.byte != fx2Preset && field.minimum != field.maximum)
        {
            EXPECT_NE (value, (int) kestova::defaultProgram.get (field.byte)) << field.what << " (byte " << field.byte << ")";
        }
        EXPECT_GE (value, field.minimum) << field.what << " (byte " << field.byte << ")";
        EXPECT_LE (value, field.maximum) << field.what << " (byte " << field.byte << ")";
    }
    EXPECT_EQ (showcase.fx[1].get (kestova::FxData::preset), 0) << "FX2 shows all its rows";
}
