#include "PictureDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace
{
struct Source
{
    const png_byte* data;
    size_t size;
    size_t position;
};

void readData (png_structp png, png_bytep out, png_size_t count)
{
    auto& source = *static_cast<Source*> (png_get_io_ptr (png));
    if (count > source.size - source.position)
        png_error (png, "truncated");
    std::memcpy (out, source.data + source.position, count);
    source.position += count;
}

[[noreturn]] void jumpOnError (png_structp png, png_const_charp)
{
    std::longjmp (*static_cast<std::jmp_buf*> (png_get_error_ptr (png)), 1);
}

void ignoreWarning (png_structp, png_const_charp) {}

// Rows are decoded straight into the image when its pixels lie in memory as B, G, R (, A).
constexpr bool pixelsAreBgr = juce::PixelARGB::indexB == 0 && juce::PixelARGB::indexG == 1
                              && juce::PixelARGB::indexR == 2 && juce::PixelARGB::indexA == 3
                              && juce::PixelRGB::indexB == 0 && juce::PixelRGB::indexG == 1
                              && juce::PixelRGB::indexR == 2;

/** PNG stores straight alpha; JUCE's images hold premultiplied alpha. */
void premultiplyRow (juce::uint8* line, int width, int pixelStride)
{
    for (int x = 0; x < width; ++x, line += pixelStride)
    {
        auto& pixel = *reinterpret_cast<juce::PixelARGB*> (line);
        if (pixel.getAlpha() != 0xff)
            pixel.premultiply();
    }
}

struct Header
{
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colourType = 0, interlace = 0;
    bool colourKey = false; // a tRNS chunk: JUCE's reader turns it into alpha
};

// libpng leaves on an error by longjmp to the buffer it was created with. Each step below sets that
// buffer itself and holds only plain data, so the jump skips no destructor.

bool readHeader (png_structp png, png_infop info, std::jmp_buf& onError, Header& header)
{
    if (setjmp (onError) != 0)
        return false;

    png_read_info (png, info);
    png_get_IHDR (png, info, &header.width, &header.height, &header.bitDepth, &header.colourType, &header.interlace,
                  nullptr, nullptr);
    header.colourKey = png_get_valid (png, info, PNG_INFO_tRNS) != 0;
    png_set_bgr (png);
    png_read_update_info (png, info);
    return true;
}

bool readRows (png_structp png, std::jmp_buf& onError, juce::uint8* firstLine, int lineStride, int width, int height,
               bool withAlpha)
{
    if (setjmp (onError) != 0)
        return false;

    for (int y = 0; y < height; ++y)
    {
        auto* line = firstLine + (ptrdiff_t)y * lineStride;
        png_read_row (png, line, nullptr);
        if (withAlpha)
            premultiplyRow (line, width, 4);
    }
    png_read_end (png, nullptr);
    return true;
}

/** Frees libpng's state however decoding ends. */
struct ReadStruct
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStruct() { png_destroy_read_struct (&png, info != nullptr ? &info : nullptr, nullptr); }
};
} // namespace

juce::Image PictureDecoder::decodeEmbedded (const void* data, size_t size)
{
    if constexpr (!pixelsAreBgr)
        return {};

    if (data == nullptr || size < 8 || png_sig_cmp (static_cast<png_const_bytep> (data), 0, 8) != 0)
        return {};

    Source source{static_cast<const png_byte*> (data), size, 0};
    std::jmp_buf onError;
    ReadStruct read;
    read.png = png_create_read_struct (PNG_LIBPNG_VER_STRING, &onError, jumpOnError, ignoreWarning);
    if (read.png == nullptr || (read.info = png_create_info_struct (read.png)) == nullptr)
        return {};

    png_set_read_fn (read.png, &source, readData);
    png_set_crc_action (read.png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option (read.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif

    Header header;
    constexpr png_uint_32 largest = 8192;
    if (!readHeader (read.png, read.info, onError, header) || header.bitDepth != 8
        || (header.colourType != PNG_COLOR_TYPE_RGB_ALPHA && header.colourType != PNG_COLOR_TYPE_RGB)
        || header.interlace != PNG_INTERLACE_NONE || header.colourKey || header.width == 0 || header.height == 0
        || header.width > largest || header.height > largest)
        return {};

    // As JUCE's reader: RGB data makes an RGB image, RGBA data a premultiplied ARGB one.
    const bool withAlpha = header.colourType == PNG_COLOR_TYPE_RGB_ALPHA;
    const int bytesPerPixel = withAlpha ? 4 : 3;
    juce::Image image (withAlpha ? juce::Image::ARGB : juce::Image::RGB, (int)header.width, (int)header.height, false);
    {
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
        if (pixels.pixelStride != bytesPerPixel
            || !readRows (read.png, onError, pixels.getLinePointer (0), pixels.lineStride, pixels.width, pixels.height,
                          withAlpha))
            return {};
    }
    return image;
}
