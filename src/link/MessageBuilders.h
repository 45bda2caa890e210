#pragma once

#include "SysExProtocol.h"
#include "data/Records.h"

#include <juce_core/juce_core.h>

/*  Builders of complete messages (F0 to F7), one per command, for both sides of the link: the editor's
    senders and the simulated instrument use the same functions, so the two cannot drift apart. Builders
    are pure: bytes out, nothing sent. Every data byte is 7-bit (see ValueCoding.h). */

namespace kestova::sysex
{

/** A 9-byte message: command and four data bytes. */
SysExMessage shortMessage (SysExCommand command, int byte4, int byte5, int byte6, int byte7);

//==============================================================================
// Editor to instrument (several travel both ways)

SysExMessage ping();
SysExMessage dumpRequest();
SysExMessage storeSystem();

/** code = section << 8 | parameter; value 14-bit. */
SysExMessage parameter (int code, int value);

/** index = program byte 20 + index; byte 4 is 0 from the editor and carried into the instrument's notice. */
SysExMessage commonValue (int index, int value, int byte4 = 0);

/** field: 0 split side, 1 low note, 2 high note. */
SysExMessage zoneValue (int zone, int field, int value);

/** code = command (fx1Value, fx2Value or reverbValue) << 8 | index; value 14-bit. Empty for any other
    command. */
SysExMessage indexedValue (int code, int value);

SysExMessage systemValue (int parameter, int value);
SysExMessage programSelection (int index, int value);

/** The program dump: the record packed into the message, the record itself unchanged. The editor sends
    program number 0; the instrument names its current program. */
SysExMessage programDump (const ProgramData& program, int programNumber = 0);

SysExMessage selectProgram (int programNumber, bool afterStore);
SysExMessage storeProgram (int programNumber);
SysExMessage timbreValue (int group, int timbre, int index, int value);
SysExMessage storeTimbre (int group, int timbre);
SysExMessage songPartProgram (int part, int program);

/** The entry's 20 name bytes as stored, then its four part programs as 14-bit pairs. */
SysExMessage songEntry (int bank, int slot, const SongEntry& entry);

SysExMessage selectSong (int number);
SysExMessage selectSongPosition (int bank, int slot);
SysExMessage selectSongBank (int bank);
SysExMessage sequenceValue (int row, int destination, int step, int value);
SysExMessage storeUserSequence (int index);

/** The sequence dump; the editor sends user sequence number 0 (its edit sequence). */
SysExMessage sequenceDump (const SequenceData& sequence, int number = 0);

//==============================================================================
// Instrument to editor

SysExMessage ack (SysExCommand acknowledged, int value);
SysExMessage versionInfo (int formatLevel, int releaseMajor, int releaseMinor, int model);
SysExMessage fxDump (int unit, const FxData& fx);
SysExMessage programName (int programNumber, const juce::String& name);
SysExMessage timbreDump (int group, int timbre, const TimbreData& data);
SysExMessage pageTab (int tab);
SysExMessage sectionOrder (const uint8_t (&order)[6]);
SysExMessage systemDump (const SystemData& system);
SysExMessage moduleVersion (int module, int major, int minor);
SysExMessage synthPresetDump (int value, const SynthPresetData& preset);
SysExMessage stepPosition (const uint8_t (&positions)[4]);

} // namespace kestova::sysex
