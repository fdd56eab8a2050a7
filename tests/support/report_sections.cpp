/*
 * Fills every array the export report reads with values that differ by index, so a swapped
 * wavelength, channel or measurement gives different numbers in the report.
 */
#include "support/report_sections.h"

#include "session/session_record.h"

void FillEveryReportSection(TSessionRecord& record) {
  record.SamplePrepared = true;
  for (int wavelength = FirstWavelength; wavelength <= LastWavelength; ++wavelength) {
    record.SolventAbsorption[wavelength] = 0.001f * static_cast<float>(wavelength);
    // Solute absorption is negative at every wavelength.
    record.SoluteAbsorption[wavelength] = -1.5f * static_cast<float>(wavelength);
    record.FluorescenceSpectrum[wavelength] = 1.0f / static_cast<float>(wavelength);
  }
  for (int m = 1; m <= MeasurementCount; ++m) {
    record.PromptRecorded[m] = true;
    record.DecayRecorded[m] = true;
    record.AnalysisSaved[m] = true;
    record.AnaDecayLow[m] = 100 * m;
    record.AnaDecayHigh[m] = 100 * m + 250;
    for (int channel = 1; channel <= ChannelCount; ++channel) {
      record.PromptCounts[m][channel] = channel * m;
      // Decay counts go negative on low channels: at channel 1 in measurement 10 the value is 1 -
      // 70 = -69.
      record.DecayCounts[m][channel] = channel - m * 7;
      record.AnaFittedCurve[m][channel] = static_cast<float>(channel) / 3.0f;
      // Residuals are negative for measurements below 5: measurement 1 gives -4/7.
      record.AnaResiduals[m][channel] = static_cast<float>(m - 5) / 7.0f;
    }
  }
}
