# KESTOVA_SANITIZE applies the named sanitizers to every target of the build tree (JUCE included),
# so that a sanitizer build tree never mixes instrumented and plain code.
if(KESTOVA_SANITIZE)
    add_compile_options(-fsanitize=${KESTOVA_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${KESTOVA_SANITIZE})
endif()
