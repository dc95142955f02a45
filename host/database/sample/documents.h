#pragma once

#include <string>
#include <string_view>

// Brazilian registration numbers, masked and with their check digits.

namespace folha::host::sample {

/// From nine digits.
std::string Cpf(std::string_view digits);
/// From ten digits.
std::string Pis(std::string_view digits);
/// From the company's eight digits and the establishment's number.
std::string Cnpj(std::string_view company, int establishment = 1);

}  // namespace folha::host::sample
