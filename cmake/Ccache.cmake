# Use ccache when it is installed: CI and developers rebuild the JUCE modules often.
find_program(KESTOVA_CCACHE ccache)
if(KESTOVA_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${KESTOVA_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${KESTOVA_CCACHE})
endif()
