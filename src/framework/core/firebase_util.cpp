/*
 * Runs Firebase's dependency check once; later calls return the same task, finished or not.
 */
#include "framework/core/firebase_util.h"

#include "engine/core/log.h"
#include "framework/core/sync_context_util.h"
#include "platform/firebase_sdk.h"

namespace devava::zorvan {

Task<InitResult> FirebaseUtil::Init() {
  if (check) return *check;
  // Made before the SDK is called, because the callback completes this very task. An exception
  // ends as a Failure and does not reach the caller.
  check.emplace();
  try {
    platform::FirebaseSdk::Instance().CheckAndFixDependencies(
        {this, [this](bool available) { check->Complete(available ? InitResult::Success : InitResult::Failure); }});
  } catch (const std::exception& error) {
    logging::Error("{}", error.what());
    SyncContextUtil::ThreadMarshaling([this] { check->Complete(InitResult::Failure); });
  }
  return *check;
}

}  // namespace devava::zorvan
