/*
 * Keeps a map of the living reports by handle: construction enters a report, destruction erases
 * it, and a lookup throws for any other number.
 */
#include "platform/core/report_channel.h"

#include <map>

#include "platform/core/error.h"
#include "platform/core/value.h"

namespace folha {
namespace {

// Raised before use, so the first handle is 1.
std::int32_t lastHandle = 0;
std::map<std::int32_t, ReportChannel*> living;

}  // namespace

ReportChannel::ReportChannel() : handle_(++lastHandle) { living[handle_] = this; }

ReportChannel::~ReportChannel() { living.erase(handle_); }

ReportChannel& ReportChannel::FromHandle(std::int32_t handle) {
  const auto found = living.find(handle);
  if (found == living.end()) throw Exception(Format("Não existe o relatório %d.", {handle}));
  return *found->second;
}

}  // namespace folha
