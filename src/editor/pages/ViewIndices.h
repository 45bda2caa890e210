#pragma once

/** The pages in the order of their tabs: the value of currentPage. */
enum PageIndex
{
    livePageIndex = 0,
    songPageIndex = 1,
    programPageIndex = 2,
    timbrePageIndex = 3,
    systemPageIndex = 4
};

/** The PROGRAM page's sections in the order of their buttons: the value of currentSection. */
enum SectionIndex
{
    commonSection = 0,
    keyRangeSection,
    ePianoSectionIndex,
    aPianoSectionIndex,
    claviSectionIndex,
    soundCollectionSectionIndex,
    externalSectionIndex,
    synthSectionIndex,
    effectsSectionIndex,
    reverbSectionIndex
};

/** The EFFECTS header's place in sectionEnableButtons (E.PIANO .. SYNTH-8, EFFECTS, REVERB). */
constexpr int effectsEnableButton = 6;
