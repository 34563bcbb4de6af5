/*
 * Keeps the slots by which a Ref tells whether its target still lives, and makes readable type
 * names for error messages. A new object takes over a freed slot if there is one, together with
 * its current generation.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

Referable::Referable() {
    if (freeSlots.empty()) {
        slot_ = static_cast<uint32_t>(generations_.size());
        generations_.push_back(0);
    } else {
        slot_ = freeSlots.back();
        freeSlots.pop_back();
    }
}

Referable::~Referable() {
    // Must move on before the slot is reused: a Ref made at generation 0 then fails to match the
    // next holder's 1.
    ++generations_[slot_];
    freeSlots.push_back(slot_);
}

std::string Referable::Label() const {
    return NameOfType(typeid(*this));
}

void ThrowEmptyReference(const std::type_info& pointerType) {
    std::string name = NameOfType(pointerType);
    name.pop_back();  // the '*'
    throw EmptyReference("used an empty reference to a " + name);
}

std::string NameOfType(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' leaves template arguments alone: a::Box<b::Item> becomes
    // Box<b::Item>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace engine
