#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace morvane::test {

// A complete HTTP/1.1 response whose Content-Length is that of the body.
inline std::string HttpResponse(const std::string& status, const std::string& body) {
  return "HTTP/1.1 " + status +
         "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// A response announcing a longer body than it carries: the connection ends in the middle.
inline std::string CutResponse(const std::string& bodyStart, std::size_t announced) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(announced) +
         "\r\nConnection: close\r\n\r\n" + bodyStart;
}

inline int LoopbackSocket(sockaddr_in& address) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  address = sockaddr_in{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("no loopback socket");
  }
  return socket;
}

// A loopback port nobody listens on: connections to it are refused.
inline std::uint16_t ClosedLoopbackPort() {
  sockaddr_in address;
  const int socket = LoopbackSocket(address);
  ::close(socket);
  return ntohs(address.sin_port);
}

// An HTTP server on 127.0.0.1 and a free port, on its own thread: it answers each connection
// with the same bytes, then closes it, and keeps the last request it read.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string response) : m_response(std::move(response)) {
    sockaddr_in address;
    m_socket = LoopbackSocket(address);
    m_port = ntohs(address.sin_port);
    if (::listen(m_socket, 4) != 0) throw std::runtime_error("cannot listen");
    m_thread = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    ::shutdown(m_socket, SHUT_RDWR);  // ends the blocked accept
    m_thread.join();
    ::close(m_socket);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::uint16_t Port() const { return m_port; }
  std::string Url(const std::string& path = "/morvane/update.ini") const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
  }
  std::string LastRequest() const {
    std::lock_guard lock(m_mutex);
    return m_request;
  }

 private:
  void Serve() {
    for (int client; (client = ::accept(m_socket, nullptr, nullptr)) >= 0; ::close(client)) {
      const std::string request = ReadRequest(client);
      {
        std::lock_guard lock(m_mutex);
        m_request = request;
      }
      for (std::size_t sent = 0; sent < m_response.size();) {
        const ssize_t count =
            ::send(client, m_response.data() + sent, m_response.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) break;
        sent += static_cast<std::size_t>(count);
      }
    }
  }

  static std::string ReadRequest(int client) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
      if (count <= 0) break;
      request.append(buffer, static_cast<std::size_t>(count));
    }
    return request;
  }

  std::string m_response;
  int m_socket = -1;
  std::uint16_t m_port = 0;
  std::thread m_thread;
  mutable std::mutex m_mutex;
  std::string m_request;
};

}  // namespace morvane::test
