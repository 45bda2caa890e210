// Method fragment of MainComponent (included inside the class, public section).
// The settings file: port indices, live sets, the file dialogs' folder and the LIVE page's mode.

/** Sets where and how the settings are stored; opens no file yet. */
void initialiseSettingsStorage();

/** Reads the settings into their members; a value missing or out of range takes its default. */
void loadSettings();

/** The members the settings file keeps, as it keeps them. */
kestova::SettingsValues settingsValues() const;

/** Writes the members back and saves the file. */
void saveSettings();
