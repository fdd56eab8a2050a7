/*
 * Mutates session files field by field from a table of the record's fields, each with its byte
 * offset, kind and valid range, so a change lands on bytes the program reads. MutateSessionFile
 * pads or cuts the input to one record, then changes one to four fields chosen from the table.
 * Each change either hands a window of the field's bytes to the raw mutator or writes a value
 * chosen for the field's kind: length bytes and odd characters for text, flags other than 0 and 1,
 * numbers at and beyond range edges, extreme counts over channel runs, or disordered channel
 * bounds. CrossOverSessionFiles copies the first input and takes whole fields from the second.
 * Both draw from an mt19937 seeded by the caller, so the same seed and input give the same output.
 */
#include "robustness/session_mutator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "catalogue/catalogue_limits.h"
#include "session/parameter_ranges.h"
#include "session/session_record.h"

namespace {

using R = TSessionRecord;
using Rng = std::mt19937;

// Kept as a double so Saturated can clamp doubles; -IntMax - 1 is int32's minimum exactly.
constexpr double IntMax = std::numeric_limits<std::int32_t>::max();
// The upper bound given to float fields that have no finite limit of their own.
constexpr double FloatMax = std::numeric_limits<float>::max();

// The kind fixes both an element's size and how a new value is chosen for it.
enum class FieldKind {
  Text,       // String32: a length byte and 32 characters
  Flag,       // Flag8
  Int,        // int32 within [Low, High]
  Float,      // float within [Low, High]
  Counts,     // int32 histogram channels, 4096 to a measurement
  Samples,    // float curve or spectrum points
  RangeQuad,  // four int32 channel bounds: background low, high, decay low, high
};

// One field of the record, or an array of like fields: Elements of them from Offset on, each
// the kind's size after the one before. A RangeQuad's four bounds lie MemberStride bytes apart.
struct Field {
  std::size_t Offset;
  FieldKind Kind;
  double Low = 0;  // the valid range, inclusive (Int, Float, Samples)
  double High = 0;
  // Counts and analysis curves hold every measurement's channels as one field of MeasurementCount
  // * ChannelCount elements.
  int Elements = 1;
  // Used only by RangeQuad; zero elsewhere.
  std::size_t MemberStride = 0;
};

// Every kind other than Text and Flag is a 4-byte int32 or float, and a RangeQuad bound counts as
// one such element.
std::size_t ElementSize(FieldKind kind) {
  switch (kind) {
    case FieldKind::Text:
      return sizeof(String32);
    case FieldKind::Flag:
      return sizeof(Flag8);
    default:
      return 4;
  }
}

// The bytes a field covers, all its elements (and a RangeQuad's four arrays) included.
std::size_t Span(const Field& field) {
  const std::size_t element = ElementSize(field.Kind);
  const std::size_t members = field.Kind == FieldKind::RangeQuad ? 3 * field.MemberStride : 0;
  // For the last-used ranges (Elements 1, MemberStride 4) this gives 0 + 12 + 4 = 16 bytes, the
  // four adjacent int32 bounds.
  return (field.Elements - 1) * element + members + element;
}

Field Text(std::size_t offset) {
  return {offset, FieldKind::Text};
}
Field Flags(std::size_t offset, int elements = 1) {
  return {offset, FieldKind::Flag, 0, 0, elements};
}
Field Int(std::size_t offset, double low, double high, int elements = 1) {
  return {offset, FieldKind::Int, low, high, elements};
}
Field Float(std::size_t offset, double low, double high, int elements = 1) {
  return {offset, FieldKind::Float, low, high, elements};
}
// One of the eight supervisor's parameters, numbered as in ParameterRanges.
Field Parameter(std::size_t offset, int number) {
  // Takes the parameter's bounds from ParameterRanges, so the mutator aims at the same edges the
  // loader holds the record to.
  return Float(offset, ParameterRanges[number].Low, ParameterRanges[number].High);
}
Field Counts(std::size_t offset) {
  return {offset, FieldKind::Counts, 0, 0, MeasurementCount * ChannelCount};
}
Field Samples(std::size_t offset, int elements, double low, double high) {
  return {offset, FieldKind::Samples, low, high, elements};
}
Field RangeQuad(std::size_t offset, int elements, std::size_t memberStride) {
  return {offset, FieldKind::RangeQuad, 0, 0, elements, memberStride};
}

// Every field of the record that the program reads, with the range a loaded file is held to.
// Padding bytes are left out.
std::vector<Field> SessionFields() {
  // Index fields are held to the sizes of the installed catalogues.
  const CatalogueLimits c = InstalledCatalogueLimits();
  const double wavelengthLow = FirstWavelength * 10.0;  // tenths of a nm
  const double wavelengthHigh = LastWavelength * 10.0;
  return {
      // Header.
      Text(offsetof(R, Signature)),
      Text(offsetof(R, SessionReference)),
      Text(offsetof(R, Password)),
      Text(offsetof(R, StudentNames)),
      Int(offsetof(R, SystemNumber), 1, c.Systems),
      Parameter(offsetof(R, MolecularWeight), 1),
      Parameter(offsetof(R, FluorophorePercent), 2),
      Parameter(offsetof(R, AbsorptionScaling), 3),
      Parameter(offsetof(R, QuantumYield), 4),
      Parameter(offsetof(R, LifetimeAtMinTemp), 5),
      Parameter(offsetof(R, MinTemperature), 6),
      Parameter(offsetof(R, MaxTemperature), 7),
      Parameter(offsetof(R, ActivationEnergy), 8),
      Samples(offsetof(R, SolventAbsorption), Spectrum::Count, 0, 2),
      Samples(offsetof(R, SoluteAbsorption), Spectrum::Count, 0, FloatMax),
      Samples(offsetof(R, FluorescenceSpectrum), Spectrum::Count, 0, FloatMax),
      // Progress.
      Flags(offsetof(R, SamplePrepared)),
      Int(offsetof(R, CurrentMeasurement), 1, MeasurementCount),
      Flags(offsetof(R, PromptRecorded), MeasurementCount),
      Flags(offsetof(R, DecayRecorded), MeasurementCount),
      Flags(offsetof(R, AnalysisSaved), MeasurementCount),
      // Sample preparation; flasks and aliquots are numbered from 0.
      Float(offsetof(R, SampleWeight), 0, 1000),  // mg
      Int(offsetof(R, StockFlaskIndex), 0, c.Flasks - 1),
      Float(offsetof(R, StockVolume), 0, FloatMax),
      Int(offsetof(R, AliquotIndex), 0, c.Aliquots - 1),
      Int(offsetof(R, DilutionFlaskIndex), 0, c.Flasks - 1),
      Float(offsetof(R, DilutionVolume), 0, FloatMax),
      Float(offsetof(R, SampleConcentration), 0, FloatMax),
      // Measured data.
      Counts(offsetof(R, PromptCounts)),
      Counts(offsetof(R, DecayCounts)),
      // Instrument settings.
      Int(offsetof(R, ExcitationWavelength), wavelengthLow, wavelengthHigh),
      Int(offsetof(R, ExcitationBandpass), 1, 6),
      Int(offsetof(R, ExcitationFilter), 1, c.Filters),
      Flags(offsetof(R, ExcitationShutterOpen)),
      Int(offsetof(R, EmissionWavelength), wavelengthLow, wavelengthHigh),
      Int(offsetof(R, EmissionBandpass), 1, 6),
      Int(offsetof(R, EmissionFilter), 1, c.Filters),
      Flags(offsetof(R, EmissionShutterOpen)),
      Int(offsetof(R, SampleTemperature), -10000, 10000),  // hundredths of a degree
      Int(offsetof(R, TacRange), 1, 3),
      Int(offsetof(R, RangeMultiplier), 1, 3),
      Int(offsetof(R, DelaySide), 1, 2),
      Flags(offsetof(R, DelayLines), 6),
      Int(offsetof(R, DetectorIndex), 1, c.Detectors),
      Flags(offsetof(R, DetectorOn)),
      Int(offsetof(R, LampIndex), 1, c.Lamps),
      Int(offsetof(R, LampFrequency), c.LowestLampFrequency, c.HighestLampFrequency),
      Flags(offsetof(R, LampOn)),
      Int(offsetof(R, RateMeterSource), 1, 4),
      // Analysis, per measurement, and the ranges last used.
      RangeQuad(offsetof(R, AnaBackgroundLow), MeasurementCount, sizeof(PerMeasurementInts)),
      Float(offsetof(R, AnaTimeCalibration), 0, FloatMax, MeasurementCount),
      Float(offsetof(R, AnaLifetime), 0, FloatMax, MeasurementCount),
      Float(offsetof(R, AnaChiSquared), 0, FloatMax, MeasurementCount),
      Samples(offsetof(R, AnaFittedCurve), MeasurementCount * ChannelCount, -FloatMax, FloatMax),
      Samples(offsetof(R, AnaResiduals), MeasurementCount * ChannelCount, -FloatMax, FloatMax),
      RangeQuad(offsetof(R, LastBackgroundLow), 1, sizeof(std::int32_t)),
      Float(offsetof(R, LastTimeCalibration), 0, FloatMax),
  };
}

// The table is built once, on first use, and shared by every later call.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = SessionFields();
  return fields;
}

// Returns 0 to n - 1; n must be at least 1, which each caller's argument is.
int Below(Rng& rng, int n) {
  return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

template <typename T, std::size_t N>
T OneOf(Rng& rng, const std::array<T, N>& choices) {
  return choices[Below(rng, static_cast<int>(N))];
}

// memcpy because record offsets need not be aligned for T.
template <typename T>
void Store(std::uint8_t* data, std::size_t offset, T value) {
  std::memcpy(data + offset, &value, sizeof value);
}

template <typename T>
T Load(const std::uint8_t* data, std::size_t offset) {
  T value;
  std::memcpy(&value, data + offset, sizeof value);
  return value;
}

// Clamping before the cast keeps an edge plus or minus one inside int32: a High of 2147483647
// gives high + 1 = 2147483648, which clamps back to 2147483647.
std::int32_t Saturated(double value) {
  return static_cast<std::int32_t>(std::clamp(value, -IntMax - 1, IntMax));
}

// An integer at or just beyond a limit, an extreme, or anywhere in range.
std::int32_t IntValue(Rng& rng, double low, double high, std::int32_t current) {
  // Nine cases; 7 and 8 both fall to the default, so an in-range value comes two times in nine.
  switch (Below(rng, 9)) {
    case 0:
      return Saturated(low);
    case 1:
      return Saturated(high);
    case 2:
      return Saturated(low - 1);
    case 3:
      return Saturated(high + 1);
    case 4:
      return OneOf<std::int32_t>(
          rng, std::to_array<std::int32_t>({0, -1, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()}));
    case 5:
      // Moves the stored value by -10 to +10, since Below(rng, 21) gives 0 to 20.
      return Saturated(static_cast<double>(current) + Below(rng, 21) - 10);
    case 6:
      // Any 32-bit pattern; the unsigned draw wraps into int32.
      return static_cast<std::int32_t>(rng());
    default:
      // The +1 lets the truncating cast reach High itself: with Low 1 and High 3, draws in [1, 4)
      // become 1, 2 or 3.
      return Saturated(std::uniform_real_distribution<double>(low, high + 1)(rng));
  }
}

// A float at or just beyond a limit, one that no range admits, or anywhere in range.
float FloatValue(Rng& rng, double low, double high) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  const auto lowEdge = static_cast<float>(low);
  const auto highEdge = static_cast<float>(high);
  switch (Below(rng, 8)) {
    case 0:
      return lowEdge;
    case 1:
      return highEdge;
    case 2:
      // One representable float beyond the edge; at FloatMax the step upward gives infinity.
      return std::nextafter(lowEdge, -inf);
    case 3:
      return std::nextafter(highEdge, inf);
    case 4:
      return OneOf<float>(
          rng, std::to_array<float>({std::numeric_limits<float>::quiet_NaN(), inf, -inf, 0.0f,
                                     -0.0f, std::numeric_limits<float>::denorm_min(),
                                     -std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::min(), -1.0f,
                                     std::numeric_limits<float>::lowest(), FloatMax}));
    case 5:
      // A negative value; max(1, highEdge) keeps the range non-empty when High is 0.
      return -std::uniform_real_distribution<float>(0.0f, std::max(1.0f, highEdge))(rng);
    default:
      // Drawn in double because High - Low for -FloatMax to FloatMax overflows in float.
      return static_cast<float>(std::uniform_real_distribution<double>(low, high)(rng));
  }
}

// Characters that text handling trips over: control bytes, quotes and separators, Latin-1.
std::uint8_t OddByte(Rng& rng) {
  return OneOf<std::uint8_t>(
      rng, std::to_array<std::uint8_t>(
               {0x00, 0xFF, '\n', '\r', '\t', '"', ',', ';', '\\', 0x7F, 0xA0, 0xE9, ' ', '%'}));
}

// A String32 here is a length byte at offset followed by Capacity characters; half the changes
// touch the length byte alone, using values around 32 and the byte's extremes.
void MutateText(std::uint8_t* data, std::size_t offset, Rng& rng) {
  if (Below(rng, 2) == 0) {
    data[offset] = OneOf<std::uint8_t>(rng, std::to_array<std::uint8_t>({0, 1, 31, 32, 33, 255}));
    return;
  }
  std::uint8_t* chars = data + offset + 1;
  if (Below(rng, 4) == 0) {
    std::memset(chars, OddByte(rng), String32::Capacity);
    return;
  }
  // Otherwise one to three random character positions get odd bytes.
  for (int n = 1 + Below(rng, 3); n > 0; --n) chars[Below(rng, String32::Capacity)] = OddByte(rng);
}

// One channel, a run of channels or the whole histogram of one measurement.
template <typename T>
void MutateSeries(std::uint8_t* data, const Field& field, int element, T value, Rng& rng) {
  // A block is one measurement's channels, or the whole field when it holds fewer than
  // ChannelCount elements.
  const int perBlock = std::min(field.Elements, ChannelCount);
  const int blockStart = element - element % perBlock;
  int first = element;
  int count = 1;
  switch (Below(rng, 3)) {
    case 0:
      break;
    case 1:
      // The run stops at the block's end: with 4096 channels, element 5000 has blockStart 4096 and
      // a run of at most 4096 + 4096 - 5000 = 3192, so it never crosses into the next measurement.
      count = std::min(1 + Below(rng, 256), blockStart + perBlock - element);
      break;
    default:
      first = blockStart;
      count = perBlock;
  }
  for (int i = first; i < first + count; ++i) Store(data, field.Offset + i * sizeof(T), value);
}

// For example 1 << 20 in all 4096 channels sums to 2^32, one past the largest uint32.
std::int32_t CountValue(Rng& rng) {
  // Extremes, and counts whose sum over a histogram overflows 32 bits.
  return OneOf<std::int32_t>(
      rng, std::to_array<std::int32_t>({std::numeric_limits<std::int32_t>::max(),
                                        std::numeric_limits<std::int32_t>::min(), -1, 0, 1, 1 << 20,
                                        1 << 24, Below(rng, 1000)}));
}

// Four channel bounds that the analysis expects strictly increasing within 1..4096.
std::array<std::int32_t, 4> RangeValues(Rng& rng) {
  std::array<std::int32_t, 4> bounds{};
  for (auto& bound : bounds) bound = 1 + Below(rng, ChannelCount);
  // Sorted, so the first case keeps them ordered; equal draws leave equal neighbours.
  std::sort(bounds.begin(), bounds.end());
  switch (Below(rng, 6)) {
    case 0:  // ordered, often with equal neighbours
      break;
    case 1:
      std::reverse(bounds.begin(), bounds.end());
      break;
    case 2:
      // The two indices may match, which leaves the order unchanged.
      std::swap(bounds[Below(rng, 4)], bounds[Below(rng, 4)]);
      break;
    case 3:
      for (auto& bound : bounds)
        bound = OneOf<std::int32_t>(
            rng, std::to_array<std::int32_t>({-1, 0, 1, 2, ChannelCount - 1, ChannelCount,
                                              ChannelCount + 1,
                                              std::numeric_limits<std::int32_t>::max()}));
      break;
    case 4:
      bounds.fill(bounds[0]);
      break;
    default: {  // the narrowest valid ranges, at either end
      // The top end starts at ChannelCount - 3, giving 4093 to 4096 for 4096 channels.
      const int first = Below(rng, 2) == 0 ? 1 : ChannelCount - 3;
      bounds = {first, first + 1, first + 2, first + 3};
    }
  }
  return bounds;
}

// Raw byte mutation of a window of at most 64 bytes within the field.
void MutateRawBytes(std::uint8_t* data, const Field& field, Rng& rng, RawMutator rawMutator) {
  const std::size_t span = Span(field);
  // The window is 1 to 64 bytes and never longer than the field; a Flag field's span of 1 gives a
  // one-byte window.
  const std::size_t length = std::min<std::size_t>(span, 1 + Below(rng, 64));
  // The start is chosen so the window ends inside the field.
  const std::size_t start = field.Offset + Below(rng, static_cast<int>(span - length + 1));
  // Size and maxSize are both the window's length, so the raw mutator cannot write past it.
  rawMutator(data + start, length, length);
}

void MutateField(std::uint8_t* data, const Field& field, Rng& rng) {
  const int element = Below(rng, field.Elements);
  // For a RangeQuad this is the element's bound in the first of the four arrays; the others follow
  // at MemberStride.
  const std::size_t at = field.Offset + element * ElementSize(field.Kind);
  switch (field.Kind) {
    case FieldKind::Text:
      MutateText(data, at, rng);
      break;
    case FieldKind::Flag:
      data[at] = OneOf<std::uint8_t>(rng, std::to_array<std::uint8_t>({0, 1, 2, 0x7F, 0x80, 0xFF}));
      break;
    case FieldKind::Int:
      // The current value is read so the nudging case works around it.
      Store(data, at, IntValue(rng, field.Low, field.High, Load<std::int32_t>(data, at)));
      break;
    case FieldKind::Float:
      Store(data, at, FloatValue(rng, field.Low, field.High));
      break;
    case FieldKind::Counts:
      MutateSeries(data, field, element, CountValue(rng), rng);
      break;
    case FieldKind::Samples:
      MutateSeries(data, field, element, FloatValue(rng, field.Low, field.High), rng);
      break;
    case FieldKind::RangeQuad: {
      const auto bounds = RangeValues(rng);
      for (std::size_t k = 0; k < bounds.size(); ++k)
        Store(data, at + k * field.MemberStride, bounds[k]);
      break;
    }
  }
}

}  // namespace

std::size_t MutateSessionFile(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                              unsigned seed, RawMutator rawMutator) {
  // An output that cannot hold a whole record is left to raw mutation.
  if (maxSize < SessionRecordSize) return rawMutator(data, size, maxSize);
  // The caller's buffer must hold maxSize bytes; zero padding fills a short input, and returning
  // SessionRecordSize cuts a long one.
  if (size < SessionRecordSize) std::memset(data + size, 0, SessionRecordSize - size);
  Rng rng(seed);
  // One to four changes; the same field may be picked more than once.
  for (int n = 1 + Below(rng, 4); n > 0; --n) {
    const Field& field = Fields()[Below(rng, static_cast<int>(Fields().size()))];
    // One change in eight uses raw bytes instead of a chosen value.
    if (Below(rng, 8) == 0) {
      MutateRawBytes(data, field, rng, rawMutator);
    } else {
      MutateField(data, field, rng);
    }
  }
  return SessionRecordSize;
}

std::size_t CrossOverSessionFiles(const std::uint8_t* first, std::size_t firstSize,
                                  const std::uint8_t* second, std::size_t secondSize,
                                  std::uint8_t* out, std::size_t maxOutSize, unsigned seed) {
  if (maxOutSize < SessionRecordSize) return 0;
  // Zeroing first pads a short first input with zero bytes.
  std::memset(out, 0, SessionRecordSize);
  std::memcpy(out, first, std::min(firstSize, SessionRecordSize));
  Rng rng(seed);
  for (const Field& field : Fields()) {
    const std::size_t end = field.Offset + Span(field);
    // Each field has an even chance of coming from the second input, but only when the second
    // input covers the whole field.
    if (Below(rng, 2) == 0 && end <= secondSize)
      std::memcpy(out + field.Offset, second + field.Offset, Span(field));
  }
  return SessionRecordSize;
}
