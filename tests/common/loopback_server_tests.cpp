// The tests' own server answers as a case tells it, and comes back on the
// same port after Stop: the download and stream tests rely on both.
#include <winsock2.h>

#include <gtest/gtest.h>

#include "loopback_server.h"

namespace {

// Sends a GET for `path` and reads to the server's close; empty when no
// connection could be made.
std::string Fetch(std::uint16_t port, const std::string &path)
{
    SOCKET client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    std::string answer;
    if (connect(client, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
        const std::string request = "GET " + path + " HTTP/1.1\r\nHost: x\r\nX-Case: one\r\n\r\n";
        send(client, request.data(), static_cast<int>(request.size()), 0);
        char buffer[1024];
        for (int n; (n = recv(client, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, static_cast<std::size_t>(n));
    }
    closesocket(client);
    return answer;
}

struct Winsock {
    Winsock() { WSADATA data; WSAStartup(MAKEWORD(2, 2), &data); }
    ~Winsock() { WSACleanup(); }
};

TEST(LoopbackServer, AnswersRecordsAndComesBackOnItsPort)
{
    Winsock winsock;
    LoopbackServer server([](const LoopbackRequest &request, LoopbackAnswer &answer) {
        SendWhole(answer, request.target == "/list" ? 200 : 404, "body of " + request.target);
    });
    ASSERT_TRUE(server.Start());
    const std::uint16_t port = server.Port();
    EXPECT_NE(Fetch(port, "/list").find("200 OK"), std::string::npos);
    const std::string missing = Fetch(port, "/gone");
    EXPECT_NE(missing.find("404"), std::string::npos);
    EXPECT_NE(missing.find("body of /gone"), std::string::npos);
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[0].Header("x-case"), "one");

    server.Stop();
    EXPECT_EQ(Fetch(port, "/list"), "");
    ASSERT_TRUE(server.Start(port));
    EXPECT_NE(Fetch(port, "/list").find("body of /list"), std::string::npos);
}

TEST(LoopbackServer, StopEndsAHandlerThatWaits)
{
    Winsock winsock;
    win32::KernelHandle never(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    win32::KernelHandle waiting(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    bool waitEnded = true;
    LoopbackServer server([&](const LoopbackRequest &, LoopbackAnswer &answer) {
        answer.Head(200, "OK", {});
        SetEvent(waiting.get());
        waitEnded = answer.Wait(never.get());
    });
    ASSERT_TRUE(server.Start());
    std::thread client([&] { Fetch(server.Port(), "/stall"); });
    const DWORD waited = WaitForSingleObject(waiting.get(), 30000);
    server.Stop();
    client.join();
    ASSERT_EQ(waited, WAIT_OBJECT_0);
    EXPECT_FALSE(waitEnded);
}

}  // namespace
