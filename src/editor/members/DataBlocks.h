// Member fragment of MainComponent (included inside the class): the folder of the file dialogs and the
// instrument's data.

juce::File currentDirectory;

// systemData, editProgram, timbres, songs, userSequences, editSequence, sectionOrder, moduleVersions and
// programNames, as received, edited and sent.
kestova::InstrumentData data;
