// Plays the game's mixed sound: the page posts stereo blocks (interleaved), this node plays them in
// order and tells the page how many frames it has left, so the page mixes ahead only as needed.
class HatchfieldOutput extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.offset = 0;
    this.queued = 0;
    this.port.onmessage = (e) => {
      this.blocks.push(e.data);
      this.queued += e.data.length / 2;
    };
  }
  process(inputs, outputs) {
    const left = outputs[0][0], right = outputs[0][1] || outputs[0][0];
    for (let i = 0; i < left.length; i++) {
      const block = this.blocks[0];
      if (!block) { left[i] = 0; right[i] = 0; continue; }
      left[i] = block[this.offset];
      right[i] = block[this.offset + 1];
      this.offset += 2;
      this.queued--;
      if (this.offset >= block.length) { this.blocks.shift(); this.offset = 0; }
    }
    this.port.postMessage(this.queued);
    return true;
  }
}
registerProcessor('hatchfield-output', HatchfieldOutput);
