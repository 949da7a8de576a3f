#include "platform/password.h"

#include "platform/error.h"

#include <sodium.h>

namespace brv {

std::string hashPassword(std::string_view password)
{
    char hash[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 ||
        crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Error("Parola nu a putut fi criptata.");
    return hash;
}

bool passwordMatches(const std::string& hash, std::string_view password)
{
    return sodium_init() >= 0 &&
           crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace brv
