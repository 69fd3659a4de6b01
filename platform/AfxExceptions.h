#pragma once
// The framework's own exception for an argument it cannot work with.

#include <stdexcept>

class CInvalidArgException : public std::invalid_argument {
public:
    CInvalidArgException() : std::invalid_argument("Invalid argument.") {}
};
