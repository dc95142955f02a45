#pragma once

namespace folha::host {

inline constexpr int kDefaultSampleEmployees = 40;

/// Fills the empty schema on the shared connection with two fictitious companies, all or nothing. The same
/// number of employees gives the same rows every time.
void CreateSample(int employees = kDefaultSampleEmployees);

}  // namespace folha::host
