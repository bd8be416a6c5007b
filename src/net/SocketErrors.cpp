// Mapping of POSIX and resolver error codes to Windows Sockets numbers.
#include "net/SocketErrors.h"

#include <asio/error.hpp>
#include <cerrno>

namespace vantrel::net {

// Turns a socket or resolver error code into reason text: the number WinsockNumber finds or, when
// that is 0, the platform's own message.
int WinsockNumber(const std::error_code& ec) {
    if (ec == asio::error::host_not_found) {
        return 11001;
    }
    if (ec == asio::error::host_not_found_try_again) {
        return 11002;
    }
    // The cases below are errno values, which mean something else in another category, so other
    // codes stop here. The resolver codes have a category of their own and must be tested before
    // this.
    if (ec.category() != asio::system_category() && ec.category() != std::system_category() &&
        ec.category() != std::generic_category()) {
        return 0;
    }
    switch (ec.value()) {
        case EADDRINUSE:
            return 10048;
        case EADDRNOTAVAIL:
            return 10049;
        case ENETDOWN:
            return 10050;
        case ENETUNREACH:
            return 10051;
        case ENETRESET:
            return 10052;
        case ECONNABORTED:
            return 10053;
        case ECONNRESET:
            return 10054;
        case ENOTCONN:
            return 10057;
        case ESHUTDOWN:
            return 10058;
        case ETIMEDOUT:
            return 10060;
        case ECONNREFUSED:
            return 10061;
        case EHOSTDOWN:
            return 10064;
        case EHOSTUNREACH:
            return 10065;
        default:
            return 0;
    }
}

std::string SocketErrorText(const std::error_code& ec) {
    const int number = WinsockNumber(ec);
    // 0 only marks a missing number and is not printed: ECONNREFUSED gives "10061", an unlisted
    // code its message.
    return number != 0 ? std::to_string(number) : ec.message();
}

}  // namespace vantrel::net
