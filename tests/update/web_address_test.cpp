/*
 * Covers how an address is split for a transfer and which addresses count as openable. The two
 * checks differ in strictness: SetUrl takes an address without a scheme and falls back to port 80,
 * while IsOpenableAddress wants http or https spelled out. A failed split shows up first as a
 * false return and an empty server, and later as a TransferError from Open.
 */
#include "update/web_address.h"

#include <gtest/gtest.h>

#include "update/http_transfer.h"
#include "update/transfer_error.h"

namespace morvane {
namespace {

struct UrlCase {
  const char* name;
  std::string url;
  std::string server;
  std::uint16_t port;
  std::string objectPath;
  // True for the https scheme on whatever port, and also for port 443 without it, as the two
  // Port443 cases show.
  bool secure;
};

class SetUrlTest : public testing::TestWithParam<UrlCase> {};

TEST_P(SetUrlTest, SplitsTheAddress) {
  const UrlCase& c = GetParam();
  HttpTransfer transfer;
  EXPECT_TRUE(transfer.SetUrl(c.url));
  EXPECT_EQ(transfer.Url(), c.url);
  EXPECT_EQ(transfer.Server(), c.server);
  EXPECT_EQ(transfer.Port(), c.port);
  EXPECT_EQ(transfer.ObjectPath(), c.objectPath);
  EXPECT_EQ(transfer.IsSecure(), c.secure);
}

// The query stays part of the object path, a missing path becomes "/", and an IPv6 host keeps its
// brackets.
INSTANTIATE_TEST_SUITE_P(
    Addresses, SetUrlTest,
    testing::Values(UrlCase{"Https", "https://morvane.selvik.example/morvane/update.ini",
                            "morvane.selvik.example", 443, "/morvane/update.ini", true},
                    UrlCase{"HttpWithPortAndQuery", "http://127.0.0.1:8080/a/update.ini?v=1.500",
                            "127.0.0.1", 8080, "/a/update.ini?v=1.500", false},
                    UrlCase{"WithoutScheme", "morvane.selvik.example/morvane/update.ini",
                            "morvane.selvik.example", 80, "/morvane/update.ini", false},
                    UrlCase{"WithoutSchemeOnPort443",
                            "morvane.selvik.example:443/morvane/update.ini",
                            "morvane.selvik.example", 443, "/morvane/update.ini", true},
                    UrlCase{"HttpOnPort443", "http://morvane.selvik.example:443/update.ini",
                            "morvane.selvik.example", 443, "/update.ini", true},
                    UrlCase{"HttpsOnAnotherPort", "https://morvane.selvik.example:8443/update.ini",
                            "morvane.selvik.example", 8443, "/update.ini", true},
                    UrlCase{"NoPath", "http://[::1]", "[::1]", 80, "/", false}),
    [](const testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.name); });

TEST(SetUrl, AnAddressThatDoesNotSplitLeavesNoServerAndOpenFails) {
  // 99999 does not fit the 16-bit port, whose largest value is 65535; the others have a foreign
  // scheme or no text.
  for (const char* url : {"http://morvane.selvik.example:99999/update.ini",
                          "ftp://morvane.selvik.example/update.ini", ""}) {
    HttpTransfer transfer;
    EXPECT_FALSE(transfer.SetUrl(url)) << url;
    EXPECT_EQ(transfer.Server(), "") << url;
  }
  HttpTransfer transfer;
  // The false result is ignored here on purpose, to reach Open with no server set.
  transfer.SetUrl("http://morvane.selvik.example:99999/update.ini");
  try {
    transfer.Open();
    // FAIL records the failure and returns from the test, so a silent success of Open cannot pass.
    FAIL() << "Open with no server succeeded";
  } catch (const TransferError& error) {
    EXPECT_EQ(error.Failure(), TransferFailure::FailedConnectServer);
    EXPECT_STREQ(error.what(), "FAILEDCONNECTSERVER");
  }
}

// The scheme is matched without regard to case, as the HTTPS example shows.
TEST(IsOpenableAddress, OnlyHttpAndHttpsAddresses) {
  for (const char* address : {"https://morvane.selvik.example/dl/morvane-1.6.zip",
                              "http://morvane.selvik.example/dl", "HTTPS://Morvane.Example/x"}) {
    EXPECT_TRUE(IsOpenableAddress(address)) << address;
  }
  // Rejected are other schemes, a missing scheme or host, a space in the path, and Windows share
  // and drive paths.
  for (const char* address :
       {"", "javascript:alert(1)", "file:///etc/passwd", "ftp://example.org/x",
        "morvane.selvik.example/dl", "http://", "https://example.org/a b",
        "\\\\server\\share\\setup.exe", "C:\\setup.exe"}) {
    EXPECT_FALSE(IsOpenableAddress(address)) << address;
  }
}

}  // namespace
}  // namespace morvane
