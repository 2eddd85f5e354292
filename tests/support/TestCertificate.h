#pragma once
// A self-signed certificate for 127.0.0.1 and localhost, made with OpenSSL when a test needs an
// HTTPS server: the certificate file doubles as the CA file a client trusts.
#include <memory>
#include <string>

#include "tests/support/TempDir.h"

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace test {

class TestCertificate {
public:
    // Generates a fresh key and certificate (valid from an hour ago for a day) and writes both as
    // PEM files into a temporary folder. Valid() is false when OpenSSL failed.
    TestCertificate();
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    bool Valid() const { return cert_ != nullptr && key_ != nullptr; }
    // PEM files: the certificate (hand it to a client as its CA file) and the private key.
    const std::string& CertFile() const { return certFile_; }
    const std::string& KeyFile() const { return keyFile_; }
    X509* Cert() const { return cert_; }
    EVP_PKEY* Key() const { return key_; }

private:
    TempDir dir_{"ringfall-cert"};
    X509* cert_ = nullptr;
    EVP_PKEY* key_ = nullptr;
    std::string certFile_;
    std::string keyFile_;
};

}  // namespace test
