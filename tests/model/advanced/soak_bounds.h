#pragma once

// Acceptance bounds for the figures of a coverage soak, each set so that a fit whose interval
// and standard error are right fails it with at most the given chance (half in each tail).
// A soak that makes k such assertions and wants a family-wise false-alarm rate of at most F
// gives each F / k (Bonferroni: it holds whatever the assertions' dependence).

struct CountBounds {
  int Least = 0;
  int Most = 0;
};

// The counts of a binomial(n, p) outside which it falls with at most `falseAlarm`, from its
// exact tails.
CountBounds BinomialBounds(int n, double p, double falseAlarm);

struct ValueBounds {
  double Least = 0.0;
  double Most = 0.0;
};

// For n independent standard normal pulls: the bounds of their mean (±z / sqrt(n)) and of their
// root mean square (n × rms² is chi-squared with n degrees of freedom; its quantiles by Wilson
// and Hilferty's cube root, good to a few parts in a thousand for n of a hundred or more).
ValueBounds MeanPullBounds(int n, double falseAlarm);
ValueBounds RmsPullBounds(int n, double falseAlarm);
