"""Fits the network to files of records (see Labeller.h) and writes it as an ONNX file."""

import argparse
import io

import numpy
import onnx
import torch

from network import CANDIDATE_SIZE, OBSERVATION_SIZE, Moves, Network, Position, Ranker

CANDIDATES = 12  # Labeller::Candidates: the records carry no header that says it.
RECORD_SIZE = OBSERVATION_SIZE + CANDIDATES * (CANDIDATE_SIZE + 1) + 1
POINTS_PER_UNIT = 100
BATCH_SIZE = 256
MOST_HELD_OUT = 8192

METADATA = {
    "compatibility_version": "1",
    "rule_profile": "RERIV_2026",
    "rules_sha256": "fd0f324e8974be2ace71eb8b776dd60af6c36f2afeb79d515cfe53531959a781",
    "encoder_version": "3",
    "obs_dim": str(OBSERVATION_SIZE),
    "cand_dim": str(CANDIDATE_SIZE),
    "freeze_id": "reriv-v3-exp-freeze-1",
    "strategy_capability": "unverified",
}


def prepare(records, position, moves):
    """The ranker's five inputs, the measured values, and which candidates are real."""
    observations, candidates, values, counts = torch.from_numpy(records.astype(numpy.float32)).split(
        [OBSERVATION_SIZE, CANDIDATES * CANDIDATE_SIZE, CANDIDATES, 1], 1)
    faces, round_ = position(observations)
    added, discarded, rest = moves(candidates.reshape(-1, CANDIDATES, CANDIDATE_SIZE))
    return (faces.byte(), round_, added.byte(), discarded.byte(), rest.half(), values / POINTS_PER_UNIT,
            torch.arange(CANDIDATES) < counts)


def load(paths):
    """Fills tensors of the final size chunk by chunk, so the data is never held twice."""
    position, moves = Position(), Moves()
    files = [numpy.memmap(path, dtype="<i2", mode="r").reshape(-1, RECORD_SIZE) for path in paths]
    data, filled = None, 0
    for records in files:
        for start in range(0, len(records), 512):
            parts = prepare(records[start:start + 512], position, moves)
            if data is None:
                total = sum(len(file) for file in files)
                data = [torch.empty((total, *part.shape[1:]), dtype=part.dtype) for part in parts]
            for whole, part in zip(data, parts):
                whole[filled:filled + len(part)] = part
            filled += len(parts[0])
    return data


def centred(values, real):
    return (values - (values * real).sum(1, keepdim=True) / real.sum(1, keepdim=True)) * real


def evaluate(ranker, data, rows):
    """The squared error of the differences between a decision's classes, and the points that the favourite gains."""
    *inputs, values, real = (part[rows].float() for part in data)
    scores = ranker(*inputs).squeeze(2)
    favourite = scores.masked_fill(real == 0, -1e9).argmax(1, keepdim=True)
    gain = centred(values, real).gather(1, favourite).mean() * POINTS_PER_UNIT
    return centred(scores - values, real).square().sum() / real.sum(), gain


def fit(ranker, data, epochs):
    total = len(data[0])
    count = total - min(MOST_HELD_OUT, total // 10)
    optimiser = torch.optim.AdamW(ranker.parameters(), weight_decay=0.05)
    schedule = torch.optim.lr_scheduler.OneCycleLR(optimiser, 3e-3, epochs * (count // BATCH_SIZE + 1), pct_start=0.1)
    for epoch in range(epochs):
        for rows in torch.randperm(count).split(BATCH_SIZE):
            optimiser.zero_grad()
            evaluate(ranker, data, rows)[0].backward()
            optimiser.step()
            schedule.step()
        with torch.no_grad():
            error, gain = evaluate(ranker, data, torch.arange(count, total))
        print(f"epoch {epoch + 1}: held-out error {error:.4f}, gain over the mean class {gain:.1f}", flush=True)


def export(ranker, path):
    file = io.BytesIO()
    example = (torch.zeros(1, OBSERVATION_SIZE), torch.zeros(2, CANDIDATE_SIZE))
    torch.onnx.export(Network(ranker), example, file, input_names=["obs", "cand"], output_names=["q"],
                      dynamic_axes={"cand": {0: "classes"}, "q": {0: "classes"}}, opset_version=13)
    model = onnx.load_from_string(file.getvalue())
    onnx.helper.set_model_props(model, {"burraco." + key: value for key, value in METADATA.items()})
    onnx.checker.check_model(model)
    onnx.save(model, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--epochs", type=int, required=True)
    parser.add_argument("--start", help="the weights to continue from")
    parser.add_argument("--seed", type=int, default=0, help="for the first weights and the order of the records")
    parser.add_argument("--output", required=True, help="the path, without extension, of the .onnx and .pt files")
    parser.add_argument("records", nargs="+")
    arguments = parser.parse_args()

    torch.manual_seed(arguments.seed)
    torch.set_flush_denormal(True)
    ranker = Ranker()
    if arguments.start:
        ranker.load_state_dict(torch.load(arguments.start))
    fit(ranker, load(arguments.records), arguments.epochs)
    torch.save(ranker.state_dict(), arguments.output + ".pt")
    export(ranker, arguments.output + ".onnx")


if __name__ == "__main__":
    main()
