#pragma once

#include <cstdint>
#include <string>

#include "platform/core/date.h"

namespace folha {

/// The 35 values of a request for a SEFIP file, in the generator's order. Ranges are code lists, and a
/// blank range or a code of 0 restricts nothing. Those marked "listed" select nothing: the file shows them.
struct SefipRequest {
  std::string companies;
  std::string establishments;
  int serviceTaker = 0;
  std::string contracts;
  std::string thirdParties;  ///< Listed.
  std::string units;
  int layout = 0;  ///< Listed, as are all the following up to the competence.
  int fgtsIndicator = 0;
  int socialSecurityIndicator = 0;
  int fileType = 0;
  int taxCode = 0;
  int taxVariation = 0;
  int gpsType = 0;
  bool late = false;
  Date fgtsPayment;
  Date socialSecurityPayment;
  Date indexDate;
  Date competence;
  int processingGroup = 0;
  bool separatedByFpas = false;
  int fpas = 0;
  int origin = 0;                 ///< Listed.
  int centralisation = 0;         ///< Listed.
  std::int32_t reportHandle = 0;  ///< The report that receives the file.
  int modality = 0;               ///< Listed, as are all the following up to the first competence.
  std::string lawsuit;
  int lawsuitYear = 0;
  int court = 0;
  int lawsuitKind = 0;
  std::int32_t completionControl = 0;
  int groupingPeriod = 0;
  Date firstCompetence;  ///< The file covers these two and those between; for a blank one, the competence.
  Date lastCompetence;
  int copies = 0;      ///< Listed.
  bool final = false;  ///< Listed.
};

/// A stand-in for the SEFIP generator. Its file is for reading, and cannot be submitted.
class TpylOSefip {
 public:
  /// Writes one text file with the request and the contribution bases of the employees that it selects; when
  /// it selects none, writes nothing and posts a notice that names the file.
  void GenSefip(const SefipRequest& request) const;
};

}  // namespace folha
