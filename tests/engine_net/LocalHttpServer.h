/*
 * The constructor binds a loopback socket and starts an accept thread, which gives each connection
 * a thread running Serve. Serve reads a request, looks up its handler by method and path, calls it
 * and writes the reply; when it returns, the connection is closed. The route table and the list of
 * connection threads share one mutex, and an atomic flag ends the accept loop. The destructor
 * joins the accept thread before the connection threads, so none of them outlives the object they
 * point to.
 */
#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for the client tests: one request per connection, each on
// its own thread, routes by method and path.
// Debian ships cpp-httplib as a compiled library that the test programs do not link yet, so the
// tests carry this instead.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test_http {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string method;
    std::string path;
    std::string query;
    Headers headers;
    std::string body;

    // Ignores case and returns the first match. A missing header and one with an empty value both
    // come back as an empty string.
    std::string Header(std::string_view name) const {
        for (const auto& [key, value] : headers)
            if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0)
                return value;
        return {};
    }
};

// Default-constructed, this is a 200 with an empty body. Serve adds Connection and the
// Content-Length or Transfer-Encoding line itself.
struct Reply {
    int status = 200;
    Headers headers;
    std::string body;
    // Sent in chunks of 1 KiB with no Content-Length.
    bool chunked = false;
};

using Handler = std::function<Reply(const Request&)>;

class LocalHttpServer {
public:
    LocalHttpServer() {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays 0 here, which asks the kernel for a free one; getsockname then reads back
        // which it chose.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The first failing call skips the rest and leaves port_ at 0 with no thread started, a
        // state the destructor copes with.
        if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listenFd_, 16) != 0 ||
            ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        acceptThread_ = std::thread([this] { AcceptLoop(); });
    }

    ~LocalHttpServer() {
        stopping_ = true;
        // Joined first because this thread polls listenFd_ and is the one that appends to
        // connections_; after this neither is in use by it.
        if (acceptThread_.joinable()) acceptThread_.join();
        if (listenFd_ >= 0) ::close(listenFd_);
        std::vector<std::thread> connections;
        {
            // Swapped out under the lock but joined after it is released: a connection still in
            // Serve needs the same mutex for its route lookup, and joining while holding it would
            // deadlock.
            std::lock_guard lock(mutex_);
            connections.swap(connections_);
        }
        for (std::thread& connection : connections) connection.join();
    }

    // The threads capture `this`, so the server must stay at one address.
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Zero if the server could not start.
    int Port() const { return port_; }

    // Register before the first request.
    void Route(std::string method, std::string path, Handler handler) {
        std::lock_guard lock(mutex_);
        // The key looks like "GET /a". Registering the same pair again replaces the handler.
        routes_[method + " " + path] = std::move(handler);
    }

private:
    void AcceptLoop() {
        while (!stopping_) {
            pollfd entry{listenFd_, POLLIN, 0};
            // The 20 ms timeout bounds how long the loop takes to notice stopping_ when no client
            // connects.
            if (::poll(&entry, 1, 20) <= 0) continue;
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::lock_guard lock(mutex_);
            connections_.emplace_back([this, fd] {
                // Serve has many early returns; closing the descriptor here covers them all.
                Serve(fd);
                ::close(fd);
            });
        }
    }

    // Reads with a bound on waiting, so a vanished client cannot pin a thread.
    bool ReadMore(int fd, std::string& buffer) {
        pollfd entry{fd, POLLIN, 0};
        // The five seconds apply to each wait, not to the whole request.
        if (::poll(&entry, 1, 5000) <= 0) return false;
        char chunk[4096];
        const ssize_t got = ::recv(fd, chunk, sizeof(chunk), 0);
        // Zero means the peer closed its side, a negative value an error; both end the request.
        if (got <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(got));
        return true;
    }

    // One send may take only part of the data, so the loop drops what went out and tries again.
    // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE that would end the
    // test process.
    static void SendAll(int fd, std::string_view data) {
        while (!data.empty()) {
            const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            data.remove_prefix(static_cast<size_t>(sent));
        }
    }

    void Serve(int fd) {
        std::string buffer;
        size_t headerEnd;
        while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
            // Size is checked before reading, so the buffer can pass 64 KiB by up to one 4096-byte
            // chunk. A successful ReadMore added at least one byte, which makes buffer[0] valid
            // below.
            if (buffer.size() > 65536 || !ReadMore(fd, buffer)) return;
            // Not HTTP (a TLS handshake, say): hang up at once.
            if (buffer[0] < 'A' || buffer[0] > 'Z') return;
        }
        Request request;
        // A view into buffer, as are the lines cut from it, so buffer must not change until the
        // headers are copied out.
        std::string_view head(buffer.data(), headerEnd);
        size_t lineEnd = head.find("\r\n");
        const std::string_view requestLine = head.substr(0, lineEnd);
        // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, giving target "/a?b=1", path "/a"
        // and query "b=1".
        const size_t firstSpace = requestLine.find(' ');
        const size_t secondSpace = requestLine.find(' ', firstSpace + 1);
        if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos) return;
        request.method = std::string(requestLine.substr(0, firstSpace));
        const std::string target(requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1));
        const size_t question = target.find('?');
        request.path = target.substr(0, question);
        if (question != std::string::npos) request.query = target.substr(question + 1);
        // lineEnd is npos once the last line has been taken, or from the start if there are no
        // headers.
        while (lineEnd != std::string_view::npos) {
            const size_t start = lineEnd + 2;
            lineEnd = head.find("\r\n", start);
            const std::string_view line =
                head.substr(start, lineEnd == std::string_view::npos ? head.npos : lineEnd - start);
            const size_t colon = line.find(':');
            if (colon == std::string_view::npos) continue;
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            request.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
        }
        const std::string lengthText = request.Header("Content-Length");
        const size_t bodyLength = lengthText.empty() ? 0 : std::stoul(lengthText);
        // The reads for the header may already have brought in part of the body; the loop fetches
        // the rest and the resize drops anything past the declared length.
        request.body = buffer.substr(headerEnd + 4);
        while (request.body.size() < bodyLength)
            if (!ReadMore(fd, request.body)) return;
        request.body.resize(bodyLength);

        // Copied under the lock and called outside it, so a slow handler does not hold up other
        // connections.
        Handler handler;
        {
            std::lock_guard lock(mutex_);
            const auto found = routes_.find(request.method + " " + request.path);
            if (found != routes_.end()) handler = found->second;
        }
        const Reply reply = handler ? handler(request) : Reply{404, {}, "not found"};

        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nConnection: close\r\n";
        for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
        if (!reply.chunked) {
            out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body;
            SendAll(fd, out);
            return;
        }
        out += "Transfer-Encoding: chunked\r\n\r\n";
        // A body of 2500 bytes goes out as chunks of 1024, 1024 and 452, with hex sizes 400, 400
        // and 1c4. An empty body has only the closing zero-size chunk.
        for (size_t at = 0; at < reply.body.size(); at += 1024) {
            const std::string_view piece = std::string_view(reply.body).substr(at, 1024);
            char size[32];
            std::snprintf(size, sizeof(size), "%zx\r\n", piece.size());
            out += size;
            out += piece;
            out += "\r\n";
        }
        out += "0\r\n\r\n";
        SendAll(fd, out);
    }

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptThread_;
    // Guards routes_ and connections_.
    std::mutex mutex_;
    std::map<std::string, Handler> routes_;
    std::vector<std::thread> connections_;
};

}  // namespace test_http
