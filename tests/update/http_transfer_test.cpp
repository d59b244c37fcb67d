/*
 * Runs HttpTransfer over real sockets against a loopback server and checks the bytes, counts,
 * status codes and failures it reports. A request takes its calls in a fixed order: SetUrl, Open,
 * Send, then ReadChunk until it returns 0. The server is given its whole response when it is
 * built, so a test settles the answer before the transfer starts. Failures arrive as TransferError
 * exceptions, which FailureOf turns into values to compare.
 */
#include "update/http_transfer.h"

#include <gtest/gtest.h>

#include <vector>

#include "loopback_server.h"
#include "update/transfer_error.h"

namespace morvane {
namespace {

using test::LoopbackServer;

// ADD_FAILURE marks the test failed but does not leave the function, so a value must still be
// returned when the step succeeds. Exceptions of other types pass through to gtest.
TransferFailure FailureOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const TransferError& error) {
    return error.Failure();
  }
  ADD_FAILURE() << "the step did not fail";
  return TransferFailure::GenericError;
}

TEST(HttpTransfer, ReadsTheBodyInChunksOfAtMostTheGivenCount) {
  const std::string body = std::string(2000, 'a') + std::string(500, 'b');
  LoopbackServer server(test::HttpResponse("200 OK", body));
  HttpTransfer transfer;
  transfer.SetUrl(server.Url());
  transfer.Open();
  transfer.Send("X-Morvane: test\r\n");

  std::vector<std::size_t> counts;
  std::string all;
  // The count declared in the condition ends the loop at the first 0. 2500 bytes need at least
  // three chunks of up to 1024, so the expected 3 also means that no chunk is split further.
  for (std::string chunk; const std::size_t count = transfer.ReadChunk(chunk, 1024);) {
    counts.push_back(count);
    all += chunk;
  }
  EXPECT_EQ(all, body);
  EXPECT_EQ(counts.size(), 3u);
  for (const std::size_t count : counts) EXPECT_LE(count, 1024u);

  // The server stores the request before it sends the response, so the request is there once the
  // body has been read.
  const std::string request = server.LastRequest();
  EXPECT_EQ(request.rfind("GET /morvane/update.ini HTTP/1.1\r\n", 0), 0u) << request;
  for (const char* line : {"\r\nCache-Control: no-cache\r\n", "\r\nX-Morvane: test\r\n",
                           "\r\nUser-Agent: morvane\r\n"}) {
    EXPECT_NE(request.find(line), std::string::npos) << line << " missing in " << request;
  }
}

TEST(HttpTransfer, AZeroByteEndsTheChunksText) {
  // The explicit length 5 keeps the zero byte in the body; from the literal alone the string would
  // end at "ab". The count stays 5 while the text has 2 characters, so the end of the body must be
  // told by the count.
  LoopbackServer server(test::HttpResponse("200 OK", std::string("ab\0cd", 5)));
  HttpTransfer transfer;
  transfer.SetUrl(server.Url());
  transfer.Open();
  transfer.Send();
  std::string chunk;
  EXPECT_EQ(transfer.ReadChunk(chunk, 1024), 5u);
  EXPECT_EQ(chunk, "ab");
}

TEST(HttpTransfer, ABodyCutInTheMiddleFailsInReadChunkAfterWhatArrived) {
  // 100 bytes are announced and 7 sent: the first read hands over those 7, and the next one throws
  // instead of returning 0 as at a normal end.
  LoopbackServer server(test::CutResponse("|1.600|", 100));
  HttpTransfer transfer;
  transfer.SetUrl(server.Url());
  transfer.Open();
  transfer.Send();
  std::string chunk;
  EXPECT_EQ(transfer.ReadChunk(chunk, 1024), 7u);
  EXPECT_EQ(chunk, "|1.600|");
  EXPECT_EQ(FailureOf([&] { transfer.ReadChunk(chunk, 1024); }), TransferFailure::ErrorReadFile);
}

TEST(HttpTransfer, AClosedPortFailsToConnect) {
  HttpTransfer transfer;
  transfer.SetUrl("http://127.0.0.1:" + std::to_string(test::ClosedLoopbackPort()) + "/update.ini");
  transfer.Open();
  EXPECT_EQ(FailureOf([&] { transfer.Send(); }), TransferFailure::FailedConnectServer);
}

TEST(HttpTransfer, StatusCodeIsTheAnswersOnceSent) {
  LoopbackServer server(test::HttpResponse("404 Not Found", "|1.600|1.6|x|"));
  HttpTransfer transfer;
  EXPECT_EQ(transfer.StatusCode(), 0);
  transfer.SetUrl(server.Url());
  transfer.Open();
  // Opening sends nothing yet, so the code stays 0 until Send; CloseHandles sets it back to 0.
  EXPECT_EQ(transfer.StatusCode(), 0);
  transfer.Send();
  EXPECT_EQ(transfer.StatusCode(), 404);
  transfer.CloseHandles();
  EXPECT_EQ(transfer.StatusCode(), 0);
}

TEST(HttpTransfer, ReadChunkWithoutAnOpenRequestReturnsNothing) {
  HttpTransfer transfer;
  // The old text shows that the chunk is emptied even when nothing is read.
  std::string chunk = "old";
  EXPECT_EQ(transfer.ReadChunk(chunk, 1024), 0u);
  EXPECT_EQ(chunk, "");
}

}  // namespace
}  // namespace morvane
