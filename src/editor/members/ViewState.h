// Member fragment of MainComponent (included inside the class): which page, section, unit and item is
// shown and selected.

int currentPage = 0;
int currentLiveMode = 0;
int currentSection = 0;
int currentTimbreGroup = 0;
int currentProgram = 0;
int currentSoundCollectionUnit = 0;
int currentExternalUnit = 0;
int currentFx = 0;
int currentEffectPanel = 0;
int currentOsc = 0;
int currentEnvelope = 0;
int currentLfo = 0;
int currentUserSequence = 0;
uint8_t markedSteps[4]{};
int padBank = 0;
int highlightedProgramPad = 0;
int highlightedLiveSetPad = 0;
// The pad each live set last had highlighted (-1: none), marked again on returning to that set.
int liveSetHighlightedPads[2]{-1, -1};
int currentSongBank = 0;
int currentSongSlot = 0;
int currentSongPart = 0;
int selectedZone = 0;
KeyRange* selectedKeyRange = nullptr; // one of zoneKeyRanges, not owned
int liveSets[2][24]{};
int mixerOffset = 0;
