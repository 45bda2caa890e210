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

# kestova_juce: the JUCE modules, compiled once per build tree. The editor's library, the artwork generator,
# the tests, the benchmarks and the tools all link it. The modules are linked PRIVATE so that their sources
# are compiled here only; their definitions and include directories are handed on through the interface.
add_library(kestova_juce STATIC)
target_compile_definitions(kestova_juce
    PRIVATE ${KESTOVA_JUCE_DEFINITIONS}
    INTERFACE $<TARGET_PROPERTY:kestova_juce,COMPILE_DEFINITIONS>)
target_include_directories(kestova_juce INTERFACE $<TARGET_PROPERTY:kestova_juce,INCLUDE_DIRECTORIES>)
target_link_libraries(kestova_juce
    PRIVATE ${KESTOVA_JUCE_MODULES}
    PUBLIC juce::juce_recommended_config_flags juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
set_target_properties(kestova_juce PROPERTIES POSITION_INDEPENDENT_CODE TRUE)

# Our own code: JUCE's recommended warnings plus a few more. g++ 12 reports -Wdangling-pointer inside
# JUCE's ListenerList.h, a false positive in JUCE's own code.
function(kestova_warnings target)
    target_link_libraries(${target} PRIVATE juce::juce_recommended_warning_flags)
    target_compile_options(${target} PRIVATE -Wall -Wextra $<$<CXX_COMPILER_ID:GNU>:-Wno-dangling-pointer>)
endfunction()

# Most of our sources include JUCE's GUI headers, whose parsing is most of each compile: compiling them in
# batches parses those headers once a batch. Every build tree compiles this code, the sanitizer trees included.
# g++ takes the batched sources for headers and would warn that every type using a file-local (anonymous
# namespace) type, a test fixture for one, has "greater linkage" than it: true of a header, not of a source.
function(kestova_unity_build target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
