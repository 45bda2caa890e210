#include "EmbeddedFonts.h"

#include <FontData.h>

namespace
{
/** Holds the embedded faces and the global font until JUCE shuts down its GUI layer, so that they are
    released before JUCE's own caches and leak checks run. */
class FontStore : private juce::DeletedAtShutdown
{
public:
    FontStore()
        : regular (juce::Typeface::createSystemTypefaceFor (FontData::LiberationSansRegular_ttf,
                                                            (size_t) FontData::LiberationSansRegular_ttfSize)),
          bold (juce::Typeface::createSystemTypefaceFor (FontData::LiberationSansBold_ttf,
                                                         (size_t) FontData::LiberationSansBold_ttfSize)),
          arial (regular)
    {
    }

    ~FontStore() override { clearSingletonInstance(); }

    juce::Typeface::Ptr regular, bold;
    juce::Font arial;

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (FontStore)
};

JUCE_IMPLEMENT_SINGLETON (FontStore)
} // namespace

namespace EmbeddedFonts
{
juce::Typeface::Ptr sansTypeface (bool bold)
{
    auto* store = FontStore::getInstance();
    return bold ? store->bold : store->regular;
}

bool isSansFamily (const juce::String& typefaceName)
{
    return typefaceName == "Arial" || typefaceName == juce::Font::getDefaultSansSerifFontName();
}
} // namespace EmbeddedFonts

juce::Font& arialFont() { return FontStore::getInstance()->arial; }
