# Use ccache when it is installed: CI and developers rebuild the JUCE modules often. Clones of the checkout
# in other folders share its results: ccache takes paths relative to the checkout (base_dir), and the debug
# information names the checkout "." instead of its folder, since ccache otherwise keys every -g compile
# on its working directory. A debugger started at the checkout's root finds the sources. JUCE's core module
# embeds its compile time (__DATE__, __TIME__), which ccache would otherwise never reuse; nothing reads it.
find_program(KESTOVA_CCACHE ccache)
if(KESTOVA_CCACHE)
    set(KESTOVA_CCACHE_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_SLOPPINESS=time_macros ${KESTOVA_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${KESTOVA_CCACHE_LAUNCHER})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${KESTOVA_CCACHE_LAUNCHER})
endif()
# In the flags, not the compile options: some build tools reset their targets' compile options.
string(APPEND CMAKE_C_FLAGS " -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.")
string(APPEND CMAKE_CXX_FLAGS " -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.")
