// Keeps the simulator library non-empty until the simulated devices exist.
namespace pelto_sim {
int simulatorLibraryAnchor()
{
    return 0;
}
} // namespace pelto_sim
