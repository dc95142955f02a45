#pragma once

#include "platform/report/base_dll.h"

namespace folha {

/// Changes the font size of a section by `step` points for its own lifetime.
class ScopedFontStep {
 public:
  ScopedFontStep(TnrwBaseDll& report, SectionNumber section, int step)
      : report_(report), section_(section), size_(report.PegarTamanhoFonteObjCaptionDaSection(section)) {
    report_.AjustaTamanhoFonteObjCaptionDaSection(section_, size_ + step);
  }
  ~ScopedFontStep() { report_.AjustaTamanhoFonteObjCaptionDaSection(section_, size_); }
  ScopedFontStep(const ScopedFontStep&) = delete;
  ScopedFontStep& operator=(const ScopedFontStep&) = delete;

 private:
  TnrwBaseDll& report_;
  SectionNumber section_;
  int size_;
};

}  // namespace folha
