// Editing the TIMBRE page. Each type edits the timbre its program section uses now; every edit stores the
// step code in that timbre, redraws it and sends it through the field's code table (or as the timbre's
// curve). A timbre number outside its group edits nothing.
#include "editor/MainComponent.h"

#include "data/Conversions.h"
#include "data/TypedValues.h"

namespace
{
using TimbreLayout::ModelList;
using TimbreLayout::Send;

// Counter rows hold the raw count from 0 to counterMaximum. Other rows hold a step code from
// firstTimbreStepCode to lastTimbreStepCode. The same bounds serve stepping and typed input.
int minimumOf (const TimbreLayout::Row& row) { return row.counter ? 0 : kestova::firstTimbreStepCode; }
int maximumOf (const TimbreLayout::Row& row)
{
    return row.counter ? TimbreLayout::counterMaximum : kestova::lastTimbreStepCode;
}
} // namespace

// Sends one row of timbre number timbre in the row's group, reading the code already stored there.
// commitTimbreRow passes the program's current timbre, so this sends what was just written.
void MainComponent::sendTimbreRow (int rowIndex, int timbre)
{
    if (rowIndex < 0 || rowIndex >= TimbreLayout::numRows)
        return;
    const auto& row = TimbreLayout::rows[rowIndex];
    const int group = TimbreLayout::groupOf (row.panel);
    // No record (a number outside the group) sends nothing.
    const auto* record = data.timbre (group, timbre);
    if (record == nullptr)
        return;

    const int code = record->get (row.byte);
    // Step codes become steps counted from zero: a code of firstTimbreStepCode + 5 is step 5. The
    // value index is the byte's offset past firstValueIndexByte, so that byte + 3 sends index 3.
    const int step = row.counter ? code : code - kestova::firstTimbreStepCode;
    const int index = row.byte - TimbreLayout::firstValueIndexByte;

    switch (row.send)
    {
    // Curve rows send the timbre's whole curve instead of a single value.
    case Send::electricPianoCurve:
        sendElectricPianoCurve (timbre, 0);
        return;
    case Send::pianoCurve:
        sendPianoCurve (timbre, 0);
        return;
    case Send::value:
    case Send::pedalNoise:
    {
        // A code without a table entry sends nothing.
        const int value = kestova::timbreCodeValue (row.code, step);
        if (value < 0)
            return;
        sendTimbreValue (group, timbre, index, value);
        // Pedal noise also sends its tail value, looked up from the same step through the tail's
        // own table.
        if (row.send == Send::pedalNoise)
            sendTimbreValue (group, timbre, TimbreLayout::pedalNoiseTailIndex,
                             kestova::timbreCodeValue (kestova::TimbreCode::pedalNoiseTail, step));
        return;
    }
    }
}

// Points at the row's byte in the edited timbre. It is null for a row index out of range or when
// the group has no timbre with the program's number. Callers must check before writing.
uint8_t* MainComponent::timbreRowByte (int rowIndex)
{
    if (rowIndex < 0 || rowIndex >= TimbreLayout::numRows)
        return nullptr;
    const auto& row = TimbreLayout::rows[rowIndex];
    auto* record = editedTimbre (TimbreLayout::groupOf (row.panel));
    return record != nullptr ? &record->bytes[row.byte] : nullptr;
}

// Redraws before sending, so the label shows the stored byte even if nothing goes out. rowIndex is
// used unchecked here; callers arrive only after timbreRowByte accepted it.
void MainComponent::commitTimbreRow (int rowIndex)
{
    refreshTimbreRow (rowIndex);
    sendTimbreRow (rowIndex, programTimbreNumber (TimbreLayout::groupOf (TimbreLayout::rows[rowIndex].panel)));
}

void MainComponent::stepTimbreRow (int rowIndex, int direction)
{
    auto* byte = timbreRowByte (rowIndex);
    if (byte == nullptr)
        return;

    // Stops at its bounds (and sends the bound again); a byte outside them comes back within.
    const auto& row = TimbreLayout::rows[rowIndex];
    *byte = (uint8_t) kestova::clampValue (*byte + (direction < 0 ? -1 : 1), minimumOf (row), maximumOf (row));
    // At a bound, for example counterMaximum + 1 on a counter row, the byte stays counterMaximum
    // and that value is sent again.
    commitTimbreRow (rowIndex);
}

void MainComponent::typeTimbreRow (int rowIndex, const juce::String& text)
{
    auto* byte = timbreRowByte (rowIndex);
    if (byte == nullptr)
        return;

    const auto& row = TimbreLayout::rows[rowIndex];
    // Counters parse as plain numbers, other rows in offset form, both limited to the row's
    // bounds. A negative result means the text was rejected and the byte is kept. The commit still
    // runs, which replaces the typed text with the stored value and sends it again.
    const int value = kestova::typedByte (row.counter ? kestova::ValueForm::number : kestova::ValueForm::offset, text,
                                          kestova::NameList::none, minimumOf (row), maximumOf (row));
    if (value >= 0)
        *byte = (uint8_t) value;
    commitTimbreRow (rowIndex);
}

// Id 0 means no selection and changes nothing. The item index v = id - 1 becomes the model code
// through the list's rule. The code is clamped to 0..127, stored as the model byte, and sent as
// value index 0.
void MainComponent::chooseTimbreModel (int modelIndex, const juce::ComboBox& comboBox)
{
    const int id = comboBox.getSelectedId();
    if (modelIndex < 0 || modelIndex >= TimbreLayout::numModelComboBoxes || id <= 0)
        return;

    const auto& model = TimbreLayout::models[modelIndex];
    const int group = TimbreLayout::groupOf (model.panel);
    const int timbre = programTimbreNumber (group);
    auto* record = editedTimbre (group);
    if (record == nullptr)
        return;

    // Tine and reed look up their code tables; for example, tine id 3 gives v 2 and code
    // tineModelCodes[2]. An index past a table's end is ignored. Grand adds
    // electricGrandModelCode. A.PIANO and clavi use v itself, and A.PIANO ids are already model +
    // 1.
    const int v = id - 1;
    int code = v;
    switch (model.list)
    {
    case ModelList::tine:
        if (v >= (int)std::size (kestova::tineModelCodes))
            return;
        code = kestova::tineModelCodes[v];
        break;
    case ModelList::reed:
        if (v >= (int)std::size (kestova::reedModelCodes))
            return;
        code = kestova::reedModelCodes[v];
        break;
    case ModelList::grand:
        code = v + kestova::electricGrandModelCode;
        break;
    case ModelList::aPiano:
    case ModelList::clavi:
        break;
    }

    record->bytes[kestova::TimbreData::modelByte] = (uint8_t)juce::jlimit (0, 127, code);
    // The layer cover depends on the A.PIANO model, so that page is redrawn and its panel shown
    // again.
    if (model.list == ModelList::aPiano)
    {
        refreshAPianoTimbrePage();
        showAPianoTimbrePanel (true);
    }
    sendTimbreValue (group, timbre, 0, record->bytes[kestova::TimbreData::modelByte]);
}

// Each type button reports its toggle state, so switching types gives an off report for the old
// type and an on report for the new one. Types other than the three listed go to the sound
// collection panel. Only an on report records currentTimbreGroup as type + 1, which
// refreshEPianoTimbrePage compares with 1.
void MainComponent::chooseTimbreType (int type, bool on)
{
    if (type < 0 || type >= TimbreLayout::numTypes)
        return;

    // The switch-off report hides the old type's panel, the switch-on report shows the new one.
    showTimbreEmptyPanel (false);
    switch (type)
    {
    case TimbreLayout::ePianoType:
        showEPianoTimbrePanel (on);
        break;
    case TimbreLayout::aPianoType:
        showAPianoTimbrePanel (on);
        break;
    case TimbreLayout::claviType:
        showClaviTimbrePanel (on);
        break;
    default:
        showSoundCollectionTimbrePanel (on);
        break;
    }
    if (on)
        currentTimbreGroup = type + 1;
}

void MainComponent::registerTimbreEditing()
{
    for (int i = 0; i < TimbreLayout::numRows; ++i)
    {
        // Each row owns buttons 2 * i (decrement) and 2 * i + 1 (increment), and its label takes
        // typed values.
        buttonActions[&timbreStepButtons[2 * i]] = [this, i] (juce::Button&) { stepTimbreRow (i, -1); };
        buttonActions[&timbreStepButtons[2 * i + 1]] = [this, i] (juce::Button&) { stepTimbreRow (i, +1); };
        labelActions[&timbreLabels[i]] = [this, i] (juce::Label& l) { typeTimbreRow (i, l.getText()); };
    }
    for (int m = 0; m < TimbreLayout::numModelComboBoxes; ++m)
        comboBoxActions[&timbreModelComboBoxes[m]] = [this, m] (juce::ComboBox& c) { chooseTimbreModel (m, c); };

    // The select lists choose the program section's timbre, as the section's own list does.
    for (int type = 0; type < TimbreLayout::numTypes; ++type)
    {
        // A type whose section is negative gets no select-list action.
        if (const int section = TimbreLayout::types[type].section; section >= 0)
            comboBoxActions[&timbreSelectComboBoxes[type]] = [this, section] (juce::ComboBox& c)
            { chooseSectionSound (section, c); };
        buttonActions[&timbreTypeButtons[type]] = [this, type] (juce::Button& b)
        { chooseTimbreType (type, b.getToggleState()); };
    }

    // The resonance button only shows or hides the sub-panel; it writes and sends nothing.
    buttonActions[&resonanceButton] = [this] (juce::Button& b) { resonancePanel.setVisible (b.getToggleState()); };
}
