"""Writes the mean of several fitted rankers (the .pt files of fit.py) as one ONNX file."""

import argparse

import torch

from fit import export
from network import Average, Ranker


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", required=True, help="the path of the .onnx file")
    parser.add_argument("weights", nargs="+")
    arguments = parser.parse_args()

    rankers = []
    for path in arguments.weights:
        rankers.append(Ranker())
        rankers[-1].load_state_dict(torch.load(path))
    export(Average(rankers), arguments.output)


if __name__ == "__main__":
    main()
