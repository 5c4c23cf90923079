// Zorrinlib's own translation unit so the library exists before its first service lands.
namespace zorrin
{
const char* CoreVersionText()
{
    return ZORRIN_VERSION_TEXT;
}
} // namespace zorrin
