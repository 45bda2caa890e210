#pragma once

#include <juce_graphics/juce_graphics.h>

namespace PictureDecoder
{
/** Decodes one of the pictures compiled into the program: 8-bit RGB or RGBA PNG data without
    interlacing, as the artwork generator writes it, into the same image JUCE's PNG reader gives (RGB,
    or premultiplied ARGB).

    The data is part of the program, so the deflate and chunk checksums are not verified: on the flat
    artwork that check is most of the decoding time. Anything else (other colour types, bit depths,
    interlacing, damaged data) gives an invalid image, and the caller uses JUCE's reader instead. */
juce::Image decodeEmbedded (const void* data, size_t size);
} // namespace PictureDecoder
