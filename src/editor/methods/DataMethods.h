// Method fragment of MainComponent (included inside the class, public section).
// Data and display helpers: thin members over the pure functions of src/data.

// Header texts: the instrument's firmware release and model, written without notification.
void showFirmwareRelease (uint32_t release);
void showModelName (int id);

// Start state and default data.
void resetState();
void initialiseData();

// Clamps and -/+ steps (byte arithmetic in int: nothing wraps).
static int clampValue (int value, int minimum, int maximum) noexcept;
static void stepByte (uint8_t& value, int8_t delta, uint8_t minimum, uint8_t maximum) noexcept;
static void stepByteCoarse (uint8_t& value, int8_t delta) noexcept;
static int clampZeroToTen (int value) noexcept;
static int centredByteFromOffset (int offset) noexcept;

// Typed unit values to the nearest table entry.
static int byteFromFastRpm (float rpm) noexcept;
static int byteFromSlowRpm (float rpm) noexcept;
static int byteFromLongTimeMs (int ms) noexcept;
static int byteFromShortTimeMs (int ms) noexcept;
static int indexFromHalfToEight (float value) noexcept;
static int byteFromFrequencyHz (float hz) noexcept;
static int byteFromOneToFifty (float value) noexcept;
static int byteFromDegrees (int degrees) noexcept;

// Typed values by formula.
static int byteFromPlusMinusTwelve (float decibels) noexcept;
static int byteFromZeroToTen (float value) noexcept;

/** Typed LFO speed of the effect unit shown on the EFFECTS panel (currentFx). */
int parseFxRateText (const juce::String& text) const;

static juce::String signedNumberText (float value, int decimals);

