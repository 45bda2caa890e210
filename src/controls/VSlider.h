#pragma once

#include "ThumbSlider.h"

/** The vertical volume fader of the LIVE page mixer: 36 x 30 thumb, filled from the thumb down. */
class VSlider : public ThumbSlider
{
public:
    VSlider() : ThumbSlider (Orientation::vertical, "slider.vertical.thumb") {}
};
