#pragma once

#include "ThumbSlider.h"

/** The horizontal volume slider of the PROGRAM sections: 30 x 40 thumb, filled from the left. */
class OSlider : public ThumbSlider
{
public:
    OSlider() : ThumbSlider (Orientation::horizontal, "slider.horizontal.thumb") {}
};
