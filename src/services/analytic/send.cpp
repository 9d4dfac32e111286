#include "app/debug_my.h"
#include "services/analytic/fields.h"

// INTERIM: nothing is sent until the framework's analysis API is there.
namespace devava {

void analytic::Send(std::string_view, const Fields&) {}
void Analytic::Initialize() {}
void Analytic::AgreePrivacy() {}
void Analytic::ReportSafely(Text, bool) {}
void Analytic::ReportProperty(Text, Text) { DeBug_My::Log("initSucceed==false"); }

}  // namespace devava
