#pragma once
// The editor's clean-up tool data: scanned files, their reference tree and type table. Kept for the
// editor side; the program never reads it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Kestrune {

class ProjectCleanUpTool {
public:
    class CleanUpToolDatabase : public engine::Object {
    public:
        struct FileInfo {
            std::string filename;
            std::string guid;
            int fileType = 0;
            std::string diskSize;
            std::string buildSize;
            bool deleted = false;
            bool usedInBuild = false;
            std::vector<int> nodeIndexes;
        };
        struct Node {
            int rootFileIndex = 0;
            int parentIndex = 0;
            int fileIndex = 0;
        };
        struct TypeInfo {
            std::string extension;
            std::string type;
            std::vector<std::string> folders;
        };

    private:
        std::vector<FileInfo> fileInfos;
        std::vector<Node> nodes;
        std::vector<TypeInfo> types;
        std::int64_t dataCollectingTimestamp = 0;
        bool connectToBuild = false;
        std::vector<std::string> scannedAssetPaths;
    };
};

}  // namespace Kestrune
