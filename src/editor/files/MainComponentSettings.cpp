// The settings file: read once at construction, written once at destruction.
#include "editor/MainComponent.h"

#include "data/SettingsValues.h"

// Sets where the properties file lives and what it is called; it has to run before loadSettings or
// saveSettings ask appProperties for the user settings.
void MainComponent::initialiseSettingsStorage()
{
    appProperties.setStorageParameters (kestova::settingsStorageOptions());
}

void MainComponent::loadSettings()
{
    auto* settings = appProperties.getUserSettings();

    // Both device indexes are reset to -1 first, so a missing settings file leaves them at -1 and
    // keeps every other member at its present value.
    midiInputIndex = -1;
    midiOutputIndex = -1;
    if (settings == nullptr)
        return;

    const auto values = kestova::readSettings (*settings);
    midiInputIndex = values.midiInputIndex;
    midiOutputIndex = values.midiOutputIndex;
    // The live sets are copied as one flat run of rows times columns values, which works because
    // both arrays have the same two-dimensional shape and store their rows contiguously.
    std::copy (&values.liveSets[0][0],
               &values.liveSets[0][0] + std::size (values.liveSets) * std::size (values.liveSets[0]), &liveSets[0][0]);
    currentDirectory = values.currentDirectory;
    currentLiveMode = values.currentLiveMode;
}

// Gathers the same members that loadSettings fills, the other way round, for writeSettings to
// store.
kestova::SettingsValues MainComponent::settingsValues() const
{
    kestova::SettingsValues values;
    values.midiInputIndex = midiInputIndex;
    values.midiOutputIndex = midiOutputIndex;
    std::copy (&liveSets[0][0], &liveSets[0][0] + std::size (liveSets) * std::size (liveSets[0]),
               &values.liveSets[0][0]);
    values.currentDirectory = currentDirectory;
    values.currentLiveMode = currentLiveMode;
    return values;
}

void MainComponent::saveSettings()
{
    auto* settings = appProperties.getUserSettings();
    // With no user settings nothing is written.
    if (settings == nullptr)
        return;

    // Everything is written now rather than left to the properties file's own timer or its destruction.
    kestova::writeSettings (*settings, settingsValues());
    settings->saveIfNeeded();
}
