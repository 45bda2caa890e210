# JUCE 7 from Debian's juce-modules-source. The installed config accepts only its exact version,
# so no version is requested here.
find_package(JUCE CONFIG REQUIRED)

# Compile definitions shared by the library, the program, the tests and the tools.
set(KESTOVA_JUCE_DEFINITIONS
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_STANDALONE_APPLICATION=1)

set(KESTOVA_JUCE_MODULES
    juce::juce_core
    juce::juce_events
    juce::juce_data_structures
    juce::juce_graphics
    juce::juce_gui_basics
    juce::juce_audio_basics
    juce::juce_audio_devices)

# Our own code: JUCE's recommended warnings plus a few more. g++ 12 reports -Wdangling-pointer inside
# JUCE's ListenerList.h, a false positive in JUCE's own code.
function(kestova_warnings target)
    target_link_libraries(${target} PRIVATE juce::juce_recommended_warning_flags)
    target_compile_options(${target} PRIVATE -Wall -Wextra $<$<CXX_COMPILER_ID:GNU>:-Wno-dangling-pointer>)
endfunction()
