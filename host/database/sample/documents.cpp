/*
 * Turns bare digits into masked CPF, PIS and CNPJ numbers. Each function first appends its check
 * digits one at a time, then lays the result into a mask.
 */
#include "host/database/sample/documents.h"

#include "platform/core/text.h"

namespace folha::host::sample {
namespace {

/// Appends the modulus-11 digit. The weights rise from 2, right to left, and start again after `topWeight`.
std::string WithCheckDigit(std::string_view digits, int topWeight) {
  int sum = 0;
  int weight = 2;
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    sum += (*digit - '0') * weight;
    weight = weight == topWeight ? 2 : weight + 1;
  }
  // A rest of 0 or 1 would give 11 or 10, which is not one digit, so both become 0. For
  // 739482150001 with weights up to 9 the sum is 209, rest 0, digit 0; with that digit appended
  // the sum is 185, rest 9, digit 2.
  const int rest = sum % 11;
  return std::string(digits) + std::to_string(rest < 2 ? 0 : 11 - rest);
}

// The digits must be at least as many as the '#' places, since the end of `digits` is not checked.
std::string Masked(std::string mask, std::string_view digits) {
  auto digit = digits.begin();
  for (char& place : mask) {
    if (place == '#') place = *digit++;
  }
  return mask;
}

}  // namespace

std::string Cpf(std::string_view digits) {
  // The second digit also covers the first. Ten digits reach weight 11 at most, so the weights
  // never start again here.
  return Masked("###.###.###-##", WithCheckDigit(WithCheckDigit(digits, 11), 11));
}

std::string Pis(std::string_view digits) { return Masked("###.#####.##-#", WithCheckDigit(digits, 9)); }

std::string Cnpj(std::string_view company, int establishment) {
  const std::string digits = std::string(company) + PreencherEsquerda(std::to_string(establishment), 4, '0');
  return Masked("##.###.###/####-##", WithCheckDigit(WithCheckDigit(digits, 9), 9));
}

}  // namespace folha::host::sample
