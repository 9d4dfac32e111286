#include "engine/net/http.h"

#include <future>
#include <thread>

#include <httplib.h>

#include "engine/core/dispatcher.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;

class HttpServer : public EngineTest {
 protected:
  HttpServer() {
    setenv("no_proxy", "127.0.0.1", /*replace=*/1);
    server.set_keep_alive_max_count(1);
    server.Get("/hello", [](const Request&, Response& response) { response.set_content("hi", "text/plain"); });
    server.Get("/go", [](const Request& request, Response& response) {
      response.set_redirect(request.get_param_value("to"));
    });
    server.Get("/stall", [released = release.get_future().share()](const Request&, Response&) { released.wait(); });
    server.Get("/endless", [](const Request&, Response& response) {
      response.set_chunked_content_provider("image/png", [](size_t, httplib::DataSink& sink) {
        const std::string chunk(1 << 20, 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    origin = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    listener = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpServer() override {
    release.set_value();
    server.stop();
    listener.join();
  }

  /// Frames pass in real time, so that a busy machine cannot make a sound server look stalled.
  HttpResponse Fetch(const std::string& url) {
    HttpResponse answer;
    Http::Instance().Get(url, {Owner::Forever(), [&](const HttpResponse& response) { answer = response; }});
    for (Step(); answer.kind == HttpResult::InProgress; Step())
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return answer;
  }

  std::promise<void> release;
  httplib::Server server;
  std::thread listener;
  std::string origin;
};

TEST_F(HttpServer, AnswersCarryCodeKindAndBody) {
  const HttpResponse redirected = Fetch(origin + "/go?to=" + PercentEncode("/hello"));
  EXPECT_TRUE(redirected.Succeeded());
  EXPECT_EQ(redirected.body, "hi");

  const HttpResponse missing = Fetch(origin + "/missing");
  EXPECT_EQ(missing.code, 404);
  EXPECT_EQ(missing.kind, HttpResult::ProtocolError);
}

TEST_F(HttpServer, LocalFilesAreOutOfReachEvenByRedirect) {
  for (const std::string& url : {std::string("file:///etc/passwd"), origin + "/go?to=file:///etc/passwd"}) {
    const HttpResponse response = Fetch(url);
    EXPECT_EQ(response.kind, HttpResult::ConnectionError) << url;
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(HttpServer, AnEndlessBodyIsCutOff) {
  const HttpResponse response = Fetch(origin + "/endless");
  EXPECT_EQ(response.kind, HttpResult::DataProcessingError);
  EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpServer, AStalledServerFailsAfterThirtySeconds) {
  std::vector<HttpResponse> answers;
  Http::Instance().Get(origin + "/stall", {Owner::Forever(), [&](const auto& answer) { answers.push_back(answer); }});
  StepSeconds(29);
  EXPECT_THAT(answers, ElementsAre());
  StepSeconds(2);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].kind, HttpResult::ConnectionError);
  EXPECT_EQ(answers[0].code, 0);
  EXPECT_THAT(answers[0].error, testing::HasSubstr("timeout"));
}

class HttpHost : public EngineTest {
 protected:
  HttpHost() {
    Http::Instance().Mount("https://host.invalid", [this](const std::string& target) {
      asked.push_back(target);
      return HttpResponse{.code = 200, .body = target};
    });
  }

  void Get(const std::string& target, Owner owner = Owner::Forever(), int priority = 0) {
    const auto note = [this](const HttpResponse& response) { answers.push_back(response.body + response.error); };
    Http::Instance().Get("https://host.invalid" + target, {owner, note}, priority);
  }

  Routine Await(std::string target) { answers.push_back((co_await HttpGet("https://host.invalid" + target)).body); }

  std::vector<std::string> asked, answers;
};

TEST_F(HttpHost, AnswersComeInALaterFrameByPriority) {
  Post(Owner::Forever(), [this] {
    Get("/first");
    Get("/second");
    Get("/urgent?a=1", Owner::Forever(), 1);
  });
  Step();
  EXPECT_THAT(answers, ElementsAre());
  Step();
  EXPECT_THAT(answers, ElementsAre("/urgent?a=1", "/first", "/second"));
}

TEST_F(HttpHost, ADeadOwnerOrAStoppedRoutineCancels) {
  {
    const Tracked owner;
    Get("/orphan", &owner);
  }
  RunRoutine(Owner::Forever(), Await("/stopped")).Stop();
  RunRoutine(Owner::Forever(), Await("/awaited"));
  Step(2);
  EXPECT_THAT(asked, ElementsAre("/awaited"));
  EXPECT_THAT(answers, ElementsAre("/awaited"));
}

TEST_F(HttpHost, SwitchingTheNetworkOffFailsWhatIsUnderWay) {
  Get("/late");
  Http::Instance().SetNetworkOn(false);
  Step();
  EXPECT_FALSE(Http::Instance().IsReachable());
  EXPECT_THAT(answers, ElementsAre("The network is off"));
}

}  // namespace
}  // namespace devava
