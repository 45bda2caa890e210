// Method fragment of MainComponent (included inside the class, public section).
// Refreshers: they copy the data blocks into the controls. They never notify, never send and never change
// the data. Each page group defines its own in its folder.

/** The whole PROGRAM page (and the program-dependent parts of the other pages) from editProgram. */
void refreshProgramView();

/** Refills the program list of the strip and the song part lists from programNames. */
void fillProgramComboBoxes();

/** The SYNTH-8 panel from the synth preset. */
void refreshSynthPage();

/** The step sequence grid from editSequence; with load, the current user sequence is copied into
    editSequence first. */
void refreshStepSequence (bool load);

/** The SONG page's selected song and its parts. */
void refreshSelectedSong();

/** The EFFECTS panel of the shown unit. */
void refreshEffectsPage();

/** The SYSTEM page from systemData. */
void refreshSystemPage();
