#include <benchmark/benchmark.h>

#include "engine/application.h"
#include "engine/scene/layout.h"
#include "engine/ui/text.h"

namespace devava {
namespace {

/// A paragraph of the language tables in each kind of script that lines break differently.
constexpr const char* kParagraphs[] = {
    "Termine des puzzles de la Fête du Printemps pour gagner des feuilles. 120 feuilles débloquent le thème.",
    "Không tải được tranh. Hãy kiểm tra kết nối. Chưa có tranh ghép nào. Hãy chọn một tranh để bắt đầu!",
    "ต่อจิ๊กซอว์ตรุษจีนให้เสร็จเพื่อรับใบไม้ สะสมครบ 120 ใบเพื่อปลดล็อกธีมฤดูใบไม้ผลิ",
    "完成春節拼圖即可獲得葉子。集滿120片葉子就能解鎖春日主題。",
    "春節のパズルを完成させて葉っぱを集めよう。120枚集めると春のテーマが解放されます。",
    "أكمل ألغاز عيد الربيع لتجمع الأوراق. 120 ورقة تفتح سمة الربيع.",
};

/// A new text in a wrapped, balanced label that shrinks to fit: shaping, breaking and fitting, as a language switch
/// lays out each label once.
void LayOutNewParagraph(benchmark::State& state) {
  const Application application;
  const Handle<ui::Text> label = InstantiateXml("<Object><Canvas/></Object>")->Add<ui::Text>();
  label->object->SetSize({840, 400});
  label->minSize = 30;
  label->balanced = true;
  size_t next = 0;
  for (auto _ : state) {
    // Another text each time, so that nothing is kept from the last.
    label->SetText(std::string(kParagraphs[next % std::size(kParagraphs)]) + std::to_string(next));
    ++next;
    benchmark::DoNotOptimize(label->FittedSize());
  }
}
BENCHMARK(LayOutNewParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace devava
