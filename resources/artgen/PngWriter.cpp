/*
 * Encodes a JUCE image as PNG bytes through libpng, writing them into a juce::MemoryBlock instead
 * of a file. encode reads the image row by row, and fillRow turns each row into the byte order PNG
 * stores. libpng hands the compressed output to appendData. An error inside libpng reaches
 * jumpOnError, which longjmps back to the setjmp in encode, so encode can free the libpng
 * structures and return an empty block.
 */
#include "PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace
{
void appendData (png_structp png, png_bytep data, png_size_t size)
{
    // The io pointer is the MemoryBlock that encode registers with png_set_write_fn, so each chunk
    // libpng produces is appended in order.
    static_cast<juce::MemoryBlock*> (png_get_io_ptr (png))->append (data, size);
}

void flushNothing (png_structp) {}

[[noreturn]] void jumpOnError (png_structp png, png_const_charp)
{
    // The error pointer is encode's jmp_buf, given to png_create_write_struct; the value 1 makes
    // the setjmp there return non-zero.
    std::longjmp (*static_cast<std::jmp_buf*> (png_get_error_ptr (png)), 1);
}

void ignoreWarning (png_structp, png_const_charp) {}

/** One row as RGBA (or RGB) bytes, alpha no longer premultiplied, as PNG stores it. */
void fillRow (const juce::Image::BitmapData& pixels, int y, bool withAlpha, std::vector<png_byte>& row)
{
    auto* out = row.data();
    const auto* in = pixels.getLinePointer (y);
    for (int x = 0; x < pixels.width; ++x, in += pixels.pixelStride)
    {
        if (withAlpha)
        {
            // Unpremultiplies a copy, so the image's own pixels stay as they are; e.g. alpha 128
            // with a stored red of 64 gives a red of about 127.
            juce::PixelARGB pixel (*reinterpret_cast<const juce::PixelARGB*> (in));
            pixel.unpremultiply();
            *out++ = pixel.getRed();
            *out++ = pixel.getGreen();
            *out++ = pixel.getBlue();
            *out++ = pixel.getAlpha();
        }
        else
        {
            const auto& pixel = *reinterpret_cast<const juce::PixelRGB*> (in);
            *out++ = pixel.getRed();
            *out++ = pixel.getGreen();
            *out++ = pixel.getBlue();
        }
    }
}
} // namespace

juce::MemoryBlock PngWriter::encode (const juce::Image& image)
{
    if (!image.isValid())
        return {};

    const bool withAlpha = image.hasAlphaChannel();
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    // Three or four bytes per pixel to match the colour type given to png_set_IHDR; the one buffer
    // is refilled for every row.
    std::vector<png_byte> row ((size_t)pixels.width * (withAlpha ? 4 : 3));
    juce::MemoryBlock data;
    std::jmp_buf onError;

    png_structp png = png_create_write_struct (PNG_LIBPNG_VER_STRING, &onError, jumpOnError, ignoreWarning);
    png_infop info = png != nullptr ? png_create_info_struct (png) : nullptr;
    // A null info covers a failure to create either struct.
    if (info == nullptr)
    {
        png_destroy_write_struct (&png, nullptr);
        return {};
    }

    // Only plain data lives between here and the writing's end: libpng leaves by longjmp on an error.
    if (setjmp (onError) != 0)
    {
        png_destroy_write_struct (&png, &info);
        return {};
    }

    png_set_write_fn (png, &data, appendData, flushNothing);
    png_set_filter (png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level (png, 1);
    png_set_IHDR (png, info, (png_uint_32)pixels.width, (png_uint_32)pixels.height, 8,
                  withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                  PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info (png, info);

    for (int y = 0; y < pixels.height; ++y)
    {
        fillRow (pixels, y, withAlpha, row);
        png_write_row (png, row.data());
    }

    png_write_end (png, info);
    png_destroy_write_struct (&png, &info);
    return data;
}
