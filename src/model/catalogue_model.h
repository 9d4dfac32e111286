#pragma once

namespace devava {

class GameConfiguration;

/// Makes the game model the place where the catalogue puts what it converts, for as long as the model lives. The
/// model does it as it is made.
void InstallGameCatalogueModel(const GameConfiguration& model);

}  // namespace devava
